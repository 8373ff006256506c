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
    if (m_fd < 0) return 0;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) return 0;
    return static_cast<long long>(st.st_size) / static_cast<long long>(m_length);
}

bool RecordFile::read(long long n, std::span<std::uint8_t> out) const {
    if (m_fd < 0 || out.size() != m_length || n < 1 || n > count()) return false;
    std::vector<std::uint8_t> buf(m_length);
    std::size_t got = 0;
    const long long at = (n - 1) * static_cast<long long>(m_length);
    while (got < m_length) {
        ssize_t k = ::pread(m_fd, buf.data() + got, m_length - got, static_cast<off_t>(at + got));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        got += static_cast<std::size_t>(k);
    }
    std::copy(buf.begin(), buf.end(), out.begin());
    return true;
}

Status RecordFile::write(long long n, std::span<const std::uint8_t> in) {
    if (m_fd < 0) return fileio::failed("write", m_path, EBADF);
    const long long records = count();
    if (in.size() != m_length || n < 1 || n > records + 1)
        return Status::failure("No record " + std::to_string(n) + " in " + m_path.filename().string());
    const long long at = (n - 1) * static_cast<long long>(m_length);
    std::vector<std::uint8_t> old(m_length);
    const bool replacing = n <= records && read(n, old);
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
