/*
 * Wraps each system call on data files so that it returns 0 or the errno, retrying EINTR and short
 * transfers. A table of per-kind counters lets a test make the Nth write, rename or read fail with
 * a chosen error, and the wrappers consult it before touching the system. replaceWholeFile builds
 * on these: it writes an unnamed or hidden file in the target's folder, syncs it, links or renames
 * it into place, then syncs the folder. failed and errorNumber turn an errno into the program's
 * Status text and error numbers.
 */
#include "core/data/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace teecard::fileio {

namespace {

// The counting state for one kind of call: calls made so far, the call number that fails (0 for
// none), and the errno it fails with.
struct Fault {
    long calls = 0;
    long failAt = 0;
    int error = 0;
};
// Indexed by the value of Op: Write 0, Rename 1, Read 2.
Fault g_faults[3];

// The error the seam injects into this call, 0 for none.
int injected(Op op) {
    Fault& f = g_faults[static_cast<int>(op)];
    ++f.calls;
    // Only the call whose count equals failAt fails. With failAt 3, calls 1 and 2 pass, call 3
    // fails, and calls 4 onward pass again because the count keeps rising.
    return f.failAt > 0 && f.calls == f.failAt ? f.error : 0;
}

// Writes at `offset`, or at the descriptor's own position when it is
// negative (a pipe or a device has no offsets).
int rawWrite(int fd, const char* p, std::size_t size, long long offset) {
    while (size > 0) {
        // pwrite leaves the descriptor's position alone, so the loop advances the offset by hand
        // below.
        ssize_t n = offset < 0 ? ::write(fd, p, size) : ::pwrite(fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write that takes no bytes would loop forever, so it ends the loop as EIO.
        if (n == 0) return EIO;
        p += n;
        size -= static_cast<std::size_t>(n);
        if (offset >= 0) offset += n;
    }
    return 0;
}

}  // namespace

int pwriteAll(int fd, const void* data, std::size_t size, long long offset) {
    const char* p = static_cast<const char*>(data);
    if (int err = injected(Op::Write)) {
        // An injected failure still writes the first half, ignoring that write's result, so the
        // file is left partly written as a full disk leaves it.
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
    // Syncs count as writes for the seam, so a test can fail a sync that follows a good write.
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
    // Removals share the rename counter.
    if (int err = injected(Op::Rename)) return err;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int syncFolder(const std::filesystem::path& folder) {
    // An empty folder path means the current folder.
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
    // A close error is kept only when nothing failed before it.
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

int writeAll(int fd, const void* data, std::size_t size) {
    // Unlike pwriteAll, an injected failure here writes nothing.
    if (int err = injected(Op::Write)) return err;
    return rawWrite(fd, static_cast<const char*>(data), size, -1);
}

namespace {

// A hidden name beside `name` that no file of `dirFd` holds yet.
std::string asideName(int dirFd, const std::string& name, unsigned& seed) {
    for (;;) {
        seed = seed * 1103515245u + 12345u;
        char tail[7];
        // Each pass advances the seed, so a taken name is followed by a different one; the tail is
        // six hex digits taken from bits 8 to 31.
        std::snprintf(tail, sizeof tail, "%06x", (seed >> 8) & 0xFFFFFFu);
        std::string aside = "." + name + "." + tail;
        struct stat st {};
        // A name counts as free only when the lookup reports ENOENT. A symlink already there
        // counts as taken, because it is not followed.
        if (::fstatat(dirFd, aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return aside;
    }
}

// Names the unnamed file `fd` as `aside` in `dirFd`.
int nameUnnamed(int fd, int dirFd, const std::string& aside) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // Following the /proc link to the open descriptor gives the unnamed file a name in dirFd.
    if (::linkat(AT_FDCWD, self.c_str(), dirFd, aside.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int err = errno;
    // Without /proc, a privileged process can still name it directly.
    if (::linkat(fd, "", dirFd, aside.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return err;
}

}  // namespace

int replaceWholeFile(const std::filesystem::path& target, const std::string& bytes, unsigned mode) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string name = target.filename().string();
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return errno;
    // The pid and the time are mixed so that separate processes start from different seeds.
    unsigned seed = static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::time(nullptr));
    std::string aside;
    bool named = false;
    // O_TMPFILE makes a file with no name in the folder, readable only by its owner until fchmod.
    int fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // These errnos mean the file system has no unnamed files. Any other error falls through to the
    // return below.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // This file system has no unnamed files.
        do {
            aside = asideName(dirFd, name, seed);
            // O_EXCL refuses a name created between asideName's check and this open, and the loop
            // then picks another.
            fd = ::openat(dirFd, aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EEXIST);
        // named marks that a hidden name exists, so it can be unlinked if a later step fails.
        named = fd >= 0;
    }
    if (fd < 0) {
        const int err = errno;
        ::close(dirFd);
        return err;
    }
    int err = pwriteAll(fd, bytes.data(), bytes.size(), 0);
    // fchmod sets the bits exactly as given, whatever the umask.
    if (err == 0 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) err = errno;
    if (err == 0) err = syncFd(fd);
    // A new file takes its name in one step; an old one is replaced by a rename.
    bool namedAsTarget = false;
    if (err == 0 && !named) {
        err = nameUnnamed(fd, dirFd, name);
        namedAsTarget = err == 0;
        // EEXIST means the target already exists. It is not an error here; the loop below names
        // the file aside and renames it over the target.
        if (err == EEXIST) err = 0;
    }
    // A hidden name can be taken between the check and the link; EEXIST then tries the next name.
    while (err == 0 && !named && !namedAsTarget) {
        aside = asideName(dirFd, name, seed);
        err = nameUnnamed(fd, dirFd, aside);
        named = err == 0;
        if (err == EEXIST) err = 0;
    }
    // Closed after the rename, so that nothing comes between the naming and the rename.
    if (err == 0 && !namedAsTarget) err = renameFile(folder / aside, target);
    if (::close(fd) != 0 && err == 0) err = errno;
    // Only a hidden name needs removing, since an unnamed file disappears when it is closed.
    if (err != 0 && named) (void)::unlinkat(dirFd, aside.c_str(), 0);
    // Syncing the folder makes the new entry itself survive a crash.
    if (err == 0) err = syncFd(dirFd);
    ::close(dirFd);
    return err;
}

Result<std::string> readWholeFile(const std::filesystem::path& path) {
    // An injected read fails before the file is even opened.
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
    // Only the last part of the path is named. When err is 0, the text gives no reason.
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
        // Any errno not listed above maps to 75.
        default:
            return kErrPathFileAccess;
    }
}

Status failed(const std::string& verb, const std::filesystem::path& file, int err) {
    // Only the verb "read" gives a read failure; every other verb gives a plain failure.
    if (verb == "read") return Status::readFailure(failureText(verb, file, err), err);
    return Status::failure(failureText(verb, file, err), err);
}

void failNth(Op op, long n, int error) {
    Fault& f = g_faults[static_cast<int>(op)];
    // The count restarts, so the Nth call is counted from this one.
    f = Fault{0, n, error};
}

void clearFaults() {
    failNth(Op::Write, 0, 0);
    failNth(Op::Rename, 0, 0);
    failNth(Op::Read, 0, 0);
}

long callCount(Op op) { return g_faults[static_cast<int>(op)].calls; }

void faultsFromEnvironment() {
    // A value that is not a number reads as 0, which leaves that kind of call unfailed.
    if (const char* w = std::getenv("TEECARD_FAIL_WRITE")) failNth(Op::Write, std::atol(w), ENOSPC);
    if (const char* r = std::getenv("TEECARD_FAIL_RENAME")) failNth(Op::Rename, std::atol(r), EIO);
    if (const char* r = std::getenv("TEECARD_FAIL_READ")) failNth(Op::Read, std::atol(r), EIO);
}

}  // namespace teecard::fileio
