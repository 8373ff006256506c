#include "core/data/safe_file.hpp"

#include "core/data/file_io.hpp"

namespace teecard {

Status writeFileAtomically(const std::filesystem::path& target, const std::string& bytes) {
    const std::filesystem::path aside = target.parent_path() / (target.filename().string() + ".new");
    if (int err = fileio::writeWholeFile(aside, bytes)) {
        (void)fileio::removeFile(aside);
        return fileio::failed("write", target, err);
    }
    if (int err = fileio::renameFile(aside, target)) {
        (void)fileio::removeFile(aside);
        return fileio::failed("replace", target, err);
    }
    if (int err = fileio::syncFolder(target.parent_path())) return fileio::failed("write", target, err);
    return Status::success();
}

std::vector<std::string> wholeRecords(const std::string& bytes, std::size_t recordLength) {
    std::vector<std::string> records;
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
    return plan.stage(file.filename().string(), rebuilt);
}

Status rebuildWithout(const std::filesystem::path& file, const std::string& backup, std::size_t recordLength,
                      long long skip, const PlanHook& hook) {
    FilePlan plan(file.parent_path());
    if (Status s = stageRebuildWithout(plan, file, backup, recordLength, skip); !s) return s;
    return plan.commit(hook);
}

}  // namespace teecard
