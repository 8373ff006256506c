/*
 * Writes whole files by putting the new bytes in a sibling file with ".new" added to its name,
 * syncing it to disk, then renaming it over the target and syncing the folder so the rename itself
 * lasts. writeFileAtomically does this for a single file. rebuildWithout reads a file of
 * fixed-length records and drops one record. It writes the result aside, stores the untouched old
 * content as the backup through writeFileAtomically, and only then renames the new file in. After
 * each of those three steps the optional hook is asked, and a false answer stops the rebuild with
 * the files as they stand at that point.
 */
#include "data/safe_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace teecard {

namespace {

bool syncPath(const std::filesystem::path& p, bool directory = false) {
    // O_DIRECTORY makes the open fail unless the path is a directory, so a folder sync can never
    // sync a file of the same name instead.
    int fd = ::open(p.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAndSync(const std::filesystem::path& p, const std::string& bytes) {
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    // The stream was closed at the end of the block above, so its buffered bytes are in the file
    // before it is reopened by name for fsync.
    return syncPath(p);
}

std::filesystem::path aside(const std::filesystem::path& p) {
    return p.parent_path() / (p.filename().string() + ".new");
}

}  // namespace

Status writeFileAtomically(const std::filesystem::path& target, const std::string& bytes) {
    const std::filesystem::path tmp = aside(target);
    if (!writeAndSync(tmp, bytes)) {
        std::error_code ec;
        // A partly written temporary is removed; a failure to remove it is swallowed by ec.
        std::filesystem::remove(tmp, ec);
        return Status::failure("Cannot write " + target.filename().string());
    }
    std::error_code ec;
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return Status::failure("Cannot replace " + target.filename().string());
    }
    // A target with no folder part syncs the current directory; the result is not checked, so
    // success is reported even if this sync fails.
    syncPath(target.parent_path().empty() ? "." : target.parent_path(), true);
    return Status::success();
}

Status rebuildWithout(const std::filesystem::path& file, const std::filesystem::path& backup,
                      std::size_t recordLength, long long skip, const RebuildHook& hook) {
    std::string old;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return Status::failure("Cannot read " + file.filename().string());
        old.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Integer division drops a torn tail: 250 bytes with recordLength 100 give count 2, and the
    // last 50 bytes are not copied.
    const long long count = static_cast<long long>(old.size() / recordLength);
    std::string rebuilt;
    // Records are numbered from 1; a skip outside 1..count copies every whole record.
    for (long long n = 1; n <= count; ++n)
        if (n != skip) rebuilt.append(old, static_cast<std::size_t>(n - 1) * recordLength, recordLength);

    const std::filesystem::path fresh = aside(file);
    if (!writeAndSync(fresh, rebuilt)) return Status::failure("Cannot write " + fresh.filename().string());
    // Until the rename below, the original file is untouched, so stopping at either of the first
    // two hooks leaves it as it was.
    if (hook && !hook(RebuildStep::NewFileWritten)) return Status::failure("stopped");
    // The copy from before the change, whole, under the backup name.
    if (Status s = writeFileAtomically(backup, old); !s) return s;
    if (hook && !hook(RebuildStep::BackupWritten)) return Status::failure("stopped");
    std::error_code ec;
    std::filesystem::rename(fresh, file, ec);
    // On a failed rename the fresh file stays beside the original, and the backup already holds
    // the old content.
    if (ec) return Status::failure("Cannot replace " + file.filename().string());
    syncPath(file.parent_path().empty() ? "." : file.parent_path(), true);
    if (hook && !hook(RebuildStep::Swapped)) return Status::failure("stopped");
    return Status::success();
}

}  // namespace teecard
