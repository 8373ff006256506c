/*
 * Keeps every player record of the open file in memory, record n at vector position n - 1. read
 * replaces the contents fully or, on a failed read, leaves them empty. store writes each record
 * back under its number in one call.
 */
#include "core/results/player_snapshot.hpp"

#include <utility>

namespace teecard {

Status PlayerSnapshot::read(const Workspace& ws) {
    m_records.clear();
    const std::int16_t n = ws.playercount();
    m_records.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    // The j > 0 test ends the loop if the int16 counter wraps.
    for (std::int16_t j = 1; j <= n && j > 0; ++j) {
        Result<PlayerRecord> p = ws.playerRecord(j);
        if (!p) {
            m_records.clear();
            return p.status();
        }
        m_records.push_back(std::move(*p));
    }
    return Status::success();
}

Status PlayerSnapshot::store(Workspace& ws) const {
    std::vector<std::pair<long long, PlayerRecord>> records;
    records.reserve(m_records.size());
    for (std::size_t i = 0; i < m_records.size(); ++i)
        records.emplace_back(static_cast<long long>(i + 1), m_records[i]);
    return ws.writePlayerRecords(records);
}

}  // namespace teecard
