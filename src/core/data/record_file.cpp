#include "core/data/record_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"

namespace teecard {

Status RecordFile::open(const std::filesystem::path& path) {
    close();
    m_path = path;
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) return fileio::failed("open", path, errno);
    return Status::success();
}

void RecordFile::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

long long RecordFile::count() const {
    const Result<long long> n = records();
    return n ? *n : 0;
}

Result<long long> RecordFile::records() const {
    if (m_fd < 0) return 0LL;
    long long size = 0;
    if (int err = fileio::fileSize(m_fd, size)) return fileio::failed("read", m_path, err);
    return size / static_cast<long long>(m_length);
}

Status RecordFile::read(long long n, std::span<std::uint8_t> out) const {
    auto noRecord = [&] {
        return Status::missing("No record " + std::to_string(n) + " in " + m_path.filename().string());
    };
    if (m_fd < 0 || out.size() != m_length || n < 1) return noRecord();
    const Result<long long> records = this->records();
    if (!records) return records.status();
    if (n > *records) return noRecord();
    std::vector<std::uint8_t> buf(m_length);
    std::size_t got = 0;
    const long long at = (n - 1) * static_cast<long long>(m_length);
    if (int err = fileio::preadAll(m_fd, buf.data(), m_length, at, got))
        return fileio::failed("read", m_path, err);
    // Cut short since the length was taken: the record is gone.
    if (got < m_length) return noRecord();
    std::copy(buf.begin(), buf.end(), out.begin());
    return Status::success();
}

Status RecordFile::write(long long n, std::span<const std::uint8_t> in) {
    if (m_fd < 0) return fileio::failed("write", m_path, EBADF);
    const Result<long long> counted = this->records();
    if (!counted) return counted.status();
    const long long records = *counted;
    if (in.size() != m_length || n < 1 || n > records + 1)
        return Status::failure("No record " + std::to_string(n) + " in " + m_path.filename().string());
    const long long at = (n - 1) * static_cast<long long>(m_length);
    std::vector<std::uint8_t> old(m_length);
    // The old record is what a failed write puts back: without it, no write.
    if (n <= records)
        if (Status s = read(n, old); !s) return s;
    const bool replacing = n <= records;
    const int err = fileio::pwriteAll(m_fd, in.data(), m_length, at);
    if (err == 0) return Status::success();
    // Put the file back as it was: the old record, or whole records only.
    if (replacing)
        (void)fileio::pwriteAll(m_fd, old.data(), m_length, at);
    else
        (void)fileio::truncateFd(m_fd, at);
    return fileio::failed("write", m_path, err);
}

namespace {
// Upper-case form of a file name for comparing without regard to case. A
// name with characters beyond Windows-1252 is compared as it is, so that two
// such names never meet as the same "?".
std::string foldCase(const std::string& utf8) {
    if (firstWithoutCp1252Code(utf8)) return utf8;
    return upperCp1252(utf8ToCp1252(utf8));
}
}  // namespace

bool sameFileName(const std::string& a, const std::string& b) { return foldCase(a) == foldCase(b); }

bool fileNameLess(const std::string& a, const std::string& b) {
    const std::string fa = foldCase(a), fb = foldCase(b);
    return fa != fb ? fa < fb : a < b;
}

std::string findInFolder(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec)) return name;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (sameFileName(entry, name)) return entry;
    }
    return {};
}

std::filesystem::path resolveInFolder(const std::filesystem::path& folder, const std::string& name) {
    const std::string found = findInFolder(folder, name);
    return folder / (found.empty() ? name : found);
}

}  // namespace teecard
