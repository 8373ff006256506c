#pragma once
// Every system call that reads or changes a data file goes through here, so
// each failure comes back with its errno and a test seam can fail the Nth
// read, write or rename the way a full disk or a failing device would.

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/data/status.hpp"

namespace teecard::fileio {

// 0 on success, the errno otherwise. A write retries short writes and EINTR.
int pwriteAll(int fd, const void* data, std::size_t size, long long offset);
int syncFd(int fd);
// Reads up to `size` bytes at `offset` into `data`, retrying short reads and
// EINTR; `got` says how many came (fewer only at the end of the file). 0 on
// success, the errno otherwise.
int preadAll(int fd, void* data, std::size_t size, long long offset, std::size_t& got);
// The file's length in bytes; 0 on success, the errno otherwise.
int fileSize(int fd, long long& size);
int truncateFd(int fd, long long size);
int renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
int removeFile(const std::filesystem::path& path);
int syncFolder(const std::filesystem::path& folder);

// Writes `bytes` as the whole content of `path` (created or truncated) and
// syncs it to the disk.
int writeWholeFile(const std::filesystem::path& path, const std::string& bytes);
// Writes all of `bytes` at the descriptor's own position, as a pipe or a
// device takes them, retrying short writes and EINTR.
int writeAll(int fd, const void* data, std::size_t size);
// Replaces `target` (not a symlink) whole by `bytes` with the permission
// bits `mode`. The bytes go into an unnamed file of the target's folder,
// which is synced; a new target is then named at once, an old one gets the
// new file under a hidden name (".NAME.XXXXXX") renamed over it; then the
// folder is synced. Killed at any step, the target is the old file or the
// new one and nothing else is left, but for the instant between that naming
// and the rename. A file system without unnamed files gets the hidden named
// file from the start.
int replaceWholeFile(const std::filesystem::path& target, const std::string& bytes, unsigned mode);
// Reads a whole file; the failure says "Cannot read NAME: why".
Result<std::string> readWholeFile(const std::filesystem::path& path);

// "Cannot write LEAGUE.REC: No space left on device", with the error number;
// with the verb "read" the Status is a read failure.
std::string failureText(const std::string& verb, const std::filesystem::path& file, int err);
Status failed(const std::string& verb, const std::filesystem::path& file, int err);

// The program's error number for a system error (errno), as "Error # N"
// shows it: 53 file not found, 58 file already exists, 52 bad file name, 55
// file already open, 70 permission denied, 61 disk full, 57 device I/O
// error, 67 too many files, 76 path not found, 75 for every other; 0 for 0.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrFileExists = 58;
inline constexpr int kErrBadFileName = 52;
inline constexpr int kErrFileAlreadyOpen = 55;
inline constexpr int kErrPathFileAccess = 75;
int errorNumber(int err);

// --- test seam ------------------------------------------------------------
// Writes count every data write, sync and truncation; renames count renames
// and removals; reads count every record read and whole-file read (the
// journal's too). The Nth call of the kind fails with `error` (a write puts
// half its bytes down first, as a disk that fills up does). 0 turns it off.
enum class Op { Write, Rename, Read };
void failNth(Op op, long n, int error);
void clearFaults();
long callCount(Op op);
// TEECARD_FAIL_WRITE=N (ENOSPC), TEECARD_FAIL_RENAME=N and TEECARD_FAIL_READ=N
// (EIO), for tests of the programs.
void faultsFromEnvironment();

}  // namespace teecard::fileio
