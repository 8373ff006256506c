/*
 * Reads and writes fixed-length records in a binary file, numbered from 1, at byte offset (n − 1)
 * × length. The record count comes from the file's size on disk. A write may replace any record or
 * append exactly one past the end. resolveInFolder finds a file by name, ignoring case, when the
 * exact name is absent.
 */
#include "data/record_file.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace teecard {

bool RecordFile::open(const std::filesystem::path& path) {
    // Closing first and clearing the error flags lets one object be reopened on another path.
    close();
    m_path = path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Opening with in|out fails on a missing file, so an empty file is created first.
        std::ofstream create(path, std::ios::binary);
        if (!create) return false;
    }
    m_stream.open(path, std::ios::in | std::ios::out | std::ios::binary);
    return m_stream.is_open();
}

void RecordFile::close() {
    if (m_stream.is_open()) m_stream.close();
    m_stream.clear();
}

long long RecordFile::count() const {
    if (!m_stream.is_open()) return 0;
    std::error_code ec;
    auto size = std::filesystem::file_size(m_path, ec);
    if (ec) return 0;
    // A partial trailing record is not counted: with 250 bytes and a length of 100, the count is
    // 2.
    return static_cast<long long>(size / m_length);
}

bool RecordFile::read(long long n, std::span<std::uint8_t> out) {
    if (!m_stream.is_open() || out.size() != m_length || n < 1 || n > count()) return false;
    std::vector<char> buf(m_length);
    // Any earlier end-of-file or failure flag is cleared so that the seek and the read can work.
    m_stream.clear();
    m_stream.seekg(static_cast<std::streamoff>((n - 1) * m_length));
    m_stream.read(buf.data(), static_cast<std::streamsize>(m_length));
    // The data goes into a buffer first, so a short read returns false and leaves `out` unchanged.
    if (m_stream.gcount() != static_cast<std::streamsize>(m_length)) {
        m_stream.clear();
        return false;
    }
    std::copy(buf.begin(), buf.end(), reinterpret_cast<char*>(out.data()));
    return true;
}

bool RecordFile::write(long long n, std::span<const std::uint8_t> in) {
    if (!m_stream.is_open() || in.size() != m_length || n < 1 || n > count() + 1) return false;
    m_stream.clear();
    m_stream.seekp(static_cast<std::streamoff>((n - 1) * m_length));
    m_stream.write(reinterpret_cast<const char*>(in.data()), static_cast<std::streamsize>(m_length));
    // The flush puts the bytes on disk, so count(), which reads the file size, sees an appended
    // record.
    m_stream.flush();
    bool ok = static_cast<bool>(m_stream);
    m_stream.clear();
    return ok;
}

namespace {
bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::filesystem::path resolveInFolder(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path exact = folder / name;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    // Each directory entry is compared without regard to case; an iteration error ends the search.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (equalNoCase(entry, name)) return it->path();
    }
    // With no match, the exact path is returned, so a later open creates the file under that name.
    return exact;
}

}  // namespace teecard
