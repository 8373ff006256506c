/*
 * Reads the whole competition file into memory and overwrites each listed record whose encoded
 * bytes differ. When any record changed, it stages the new contents in a FilePlan and has the
 * workspace replace the file through that plan. A failure to read, stage or replace comes back as
 * the status.
 */
#include "results/stored_results.hpp"

#include <cstring>
#include <span>

#include "data/file_io.hpp"
#include "data/file_plan.hpp"

namespace teecard {

Status storePlayers(Workspace& ws, const std::vector<std::pair<long long, PlayerRecord>>& records,
                    const PlanHook& hook) {
    if (!ws.competitionOpen()) return Status::failure("No competition file is open");
    const std::filesystem::path competition = ws.competitionPath();
    std::string bytes;
    int err = 0;
    if (!fileio::readWholeFile(competition, bytes, &err)) return fileio::failed("read", competition, err);
    // Only whole records count, and any trailing bytes short of a record are kept untouched.
    const long long count = static_cast<long long>(bytes.size() / PlayerRecord::Size);
    bool changed = false;
    std::array<std::uint8_t, PlayerRecord::Size> encoded;
    for (const auto& [n, record] : records) {
        // Record numbers count from 1; numbers outside the file are skipped without an error.
        if (n < 1 || n > count) continue;
        encode(record, std::span<std::uint8_t, PlayerRecord::Size>(encoded));
        // Record n starts (n − 1) × Size bytes into the file.
        char* at = bytes.data() + (n - 1) * static_cast<long long>(PlayerRecord::Size);
        if (std::memcmp(at, encoded.data(), PlayerRecord::Size) == 0) continue;
        std::memcpy(at, encoded.data(), PlayerRecord::Size);
        changed = true;
    }
    if (!changed) return Status::success();
    FilePlan plan(ws.dataFolder());
    Status s = plan.stage(competition.filename().string(), bytes);
    // The files are replaced only when staging succeeded; either failing status is returned.
    if (s) s = ws.replaceFiles(plan, hook);
    return s;
}

}  // namespace teecard
