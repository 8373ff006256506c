#pragma once
// A data file of fixed-length records with no header: record n (from 1)
// starts at (n - 1) × length, and the count is the file length divided by the
// record length, truncated.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/data/status.hpp"

namespace teecard {

class RecordFile {
public:
    explicit RecordFile(std::size_t recordLength) : m_length(recordLength) {}
    ~RecordFile() { close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing; a missing file is created empty.
    Status open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path& path() const { return m_path; }
    std::size_t recordLength() const { return m_length; }

    // Number of whole records; 0 when closed or unreadable.
    long long count() const;
    // The same, with the reason when the file's length cannot be had.
    Result<long long> records() const;
    // Reads record n (1 <= n <= count) into out; a failure leaves out
    // unchanged. A record past the end is missing (Status::isMissing); a
    // device that fails is a read failure.
    Status read(long long n, std::span<std::uint8_t> out) const;
    // Writes record n (1 <= n <= count + 1; count + 1 appends) straight to
    // the system, so a score written is not lost if the program dies. A
    // failed write leaves the file as it was: a record is put back, an
    // append is cut off again, so the file always holds whole records.
    Status write(long long n, std::span<const std::uint8_t> in);

private:
    std::size_t m_length;
    std::filesystem::path m_path;
    int m_fd = -1;
};

// File names of the data folder match without regard to case: every lookup
// of a data file goes through these, so that no two places disagree.
// Whether two file names (UTF-8) are the same without regard to case.
bool sameFileName(const std::string& a, const std::string& b);
// Order of file names without regard to case (ties by their bytes).
bool fileNameLess(const std::string& a, const std::string& b);
// The name of the folder's entry that matches `name` in any case; empty when
// there is none.
std::string findInFolder(const std::filesystem::path& folder, const std::string& name);
// The file `name` in `folder`, matched without regard to case: an existing
// entry with another case is returned as it is spelt on disk; otherwise the
// name as given.
std::filesystem::path resolveInFolder(const std::filesystem::path& folder, const std::string& name);

}  // namespace teecard
