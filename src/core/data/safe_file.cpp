/*
 * Writes whole files through fileio::replaceWholeFile with a permission mode chosen here. It also
 * splits fixed-length record files into whole records, and removes one record from such a file.
 * The removal stages two files in a FilePlan, the rebuilt file and the old content under a backup
 * name, so that both are committed together. rebuildWithout is stageRebuildWithout followed by a
 * commit, while other callers stage into a plan of their own.
 */
#include "core/data/safe_file.hpp"

#include <sys/stat.h>

#include <cstdio>

#include "core/data/file_io.hpp"

namespace teecard {

namespace {

// The permission bits a new file gets: read and write for all, less the umask.
unsigned newFileMode() {
    // Read where the kernel shows it, so that no other thread sees a changed umask.
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        // Stops at the first line that sscanf parses; %o reads the mask as octal.
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        // With a mask of 022, 0666 & ~022 gives 0644.
        if (found) return 0666u & ~mask;
    }
    // Used when the status file cannot be read. umask reports the old mask only by setting a new
    // one, so the old mask is put straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

}  // namespace

Status writeFileAtomically(const std::filesystem::path& target, const std::string& bytes) {
    struct stat st {};
    const unsigned mode =
        ::stat(target.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode) & 07777u : newFileMode();
    if (int err = fileio::replaceWholeFile(target, bytes, mode)) return fileio::failed("write", target, err);
    return Status::success();
}

std::vector<std::string> wholeRecords(const std::string& bytes, std::size_t recordLength) {
    std::vector<std::string> records;
    // Only whole records are kept: 250 bytes with a record length of 117 give records at 0 and
    // 117, and the last 16 bytes are dropped.
    for (std::size_t at = 0; at + recordLength <= bytes.size(); at += recordLength)
        records.push_back(bytes.substr(at, recordLength));
    return records;
}

Status stageRebuildWithout(FilePlan& plan, const std::filesystem::path& file, const std::string& backup,
                           std::size_t recordLength, long long skip) {
    Result<std::string> read = fileio::readWholeFile(file);
    if (!read) return read.status();
    const std::string& old = *read;
    std::string rebuilt;
    long long n = 0;
    for (const std::string& record : wholeRecords(old, recordLength))
        if (++n != skip) rebuilt += record;
    // The copy from before the change, whole, under the backup name.
    if (Status s = plan.stage(backup, old); !s) return s;
    // Staged under the bare file name, so `plan` must be a plan for the file's own folder, as
    // rebuildWithout sets up.
    return plan.stage(file.filename().string(), rebuilt);
}

Status rebuildWithout(const std::filesystem::path& file, const std::string& backup, std::size_t recordLength,
                      long long skip, const PlanHook& hook) {
    FilePlan plan(file.parent_path());
    if (Status s = stageRebuildWithout(plan, file, backup, recordLength, skip); !s) return s;
    return plan.commit(hook);
}

}  // namespace teecard
