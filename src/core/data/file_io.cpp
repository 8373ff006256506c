#include "core/data/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace teecard::fileio {

namespace {

struct Fault {
    long calls = 0;
    long failAt = 0;
    int error = 0;
};
Fault g_faults[3];

// The error the seam injects into this call, 0 for none.
int injected(Op op) {
    Fault& f = g_faults[static_cast<int>(op)];
    ++f.calls;
    return f.failAt > 0 && f.calls == f.failAt ? f.error : 0;
}

int rawWrite(int fd, const char* p, std::size_t size, long long offset) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return 0;
}

}  // namespace

int pwriteAll(int fd, const void* data, std::size_t size, long long offset) {
    const char* p = static_cast<const char*>(data);
    if (int err = injected(Op::Write)) {
        rawWrite(fd, p, size / 2, offset);
        return err;
    }
    return rawWrite(fd, p, size, offset);
}

int preadAll(int fd, void* data, std::size_t size, long long offset, std::size_t& got) {
    got = 0;
    if (int err = injected(Op::Read)) return err;
    char* p = static_cast<char*>(data);
    while (got < size) {
        ssize_t n =
            ::pread(fd, p + got, size - got, static_cast<off_t>(offset + static_cast<long long>(got)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;  // the end of the file
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

int fileSize(int fd, long long& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    size = static_cast<long long>(st.st_size);
    return 0;
}

int syncFd(int fd) {
    if (int err = injected(Op::Write)) return err;
    return ::fsync(fd) == 0 ? 0 : errno;
}

int truncateFd(int fd, long long size) {
    if (int err = injected(Op::Write)) return err;
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (int err = injected(Op::Rename)) return err;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int removeFile(const std::filesystem::path& path) {
    if (int err = injected(Op::Rename)) return err;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int syncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path f = folder.empty() ? std::filesystem::path(".") : folder;
    int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = syncFd(fd);
    ::close(fd);
    return err;
}

int writeWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int err = pwriteAll(fd, bytes.data(), bytes.size(), 0);
    if (err == 0) err = syncFd(fd);
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

Result<std::string> readWholeFile(const std::filesystem::path& path) {
    if (int err = injected(Op::Read)) return failed("read", path, err);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed("read", path, errno);
    std::string bytes;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return failed("read", path, err);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::string failureText(const std::string& verb, const std::filesystem::path& file, int err) {
    std::string text = "Cannot " + verb + " " + file.filename().string();
    if (err != 0) text += std::string(": ") + std::strerror(err);
    return text;
}

int errorNumber(int err) {
    switch (err) {
        case 0:
            return 0;
        case ENOENT:
            return kErrFileNotFound;
        case EEXIST:
            return kErrFileExists;
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
            return kErrBadFileName;
        case EBUSY:
        case ETXTBSY:
            return kErrFileAlreadyOpen;
        case EACCES:
        case EPERM:
        case EROFS:
            return 70;  // permission denied
        case ENOSPC:
        case EDQUOT:
            return 61;  // disk full
        case EIO:
            return 57;  // device I/O error
        case EMFILE:
        case ENFILE:
            return 67;  // too many files
        case ENOTDIR:
            return 76;  // path not found
        default:
            return kErrPathFileAccess;
    }
}

Status failed(const std::string& verb, const std::filesystem::path& file, int err) {
    if (verb == "read") return Status::readFailure(failureText(verb, file, err), err);
    return Status::failure(failureText(verb, file, err), err);
}

void failNth(Op op, long n, int error) {
    Fault& f = g_faults[static_cast<int>(op)];
    f = Fault{0, n, error};
}

void clearFaults() {
    failNth(Op::Write, 0, 0);
    failNth(Op::Rename, 0, 0);
    failNth(Op::Read, 0, 0);
}

long callCount(Op op) { return g_faults[static_cast<int>(op)].calls; }

void faultsFromEnvironment() {
    if (const char* w = std::getenv("TEECARD_FAIL_WRITE")) failNth(Op::Write, std::atol(w), ENOSPC);
    if (const char* r = std::getenv("TEECARD_FAIL_RENAME")) failNth(Op::Rename, std::atol(r), EIO);
    if (const char* r = std::getenv("TEECARD_FAIL_READ")) failNth(Op::Read, std::atol(r), EIO);
}

}  // namespace teecard::fileio
