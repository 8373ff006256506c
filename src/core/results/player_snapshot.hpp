#pragma once
// The players of the open competition file as a report works on them: read
// once at its start, ranked and listed from memory, and what the report
// puts into them stored back as one change.

#include <cstdint>
#include <vector>

#include "core/data/records.hpp"
#include "core/data/status.hpp"
#include "core/data/workspace.hpp"

namespace teecard {

class PlayerSnapshot {
public:
    // Reads every record of the open competition file; a record that cannot
    // be read fails it, so that nothing is ranked or written from a part.
    Status read(const Workspace& ws);

    // Records, numbered from 1 as in the file.
    std::int16_t count() const { return static_cast<std::int16_t>(m_records.size()); }
    const PlayerRecord& record(std::int16_t n) const { return m_records[static_cast<std::size_t>(n - 1)]; }
    PlayerRecord& record(std::int16_t n) { return m_records[static_cast<std::size_t>(n - 1)]; }
    const std::vector<PlayerRecord>& records() const { return m_records; }

    // Writes every record back as one change of the competition file
    // (nothing when no record changed).
    Status store(Workspace& ws) const;

private:
    std::vector<PlayerRecord> m_records;
};

}  // namespace teecard
