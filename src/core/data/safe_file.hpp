#pragma once
// Whole-file writes that never leave a half-written file behind: the new
// content is written beside the target, flushed to the disk, and renamed over
// it, so at every moment the name holds either the old file or the new one.

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/data/file_plan.hpp"
#include "core/data/status.hpp"

namespace teecard {

// An existing file keeps its permission bits; a new one gets the umask's.
Status writeFileAtomically(const std::filesystem::path& target, const std::string& bytes);

// The records of a file of fixed-length records: whole records only, a torn
// tail left out.
std::vector<std::string> wholeRecords(const std::string& bytes, std::size_t recordLength);

// Stages in `plan` a file of fixed-length records rebuilt without record
// `skip` (1-based), and its old content whole under `backup`.
Status stageRebuildWithout(FilePlan& plan, const std::filesystem::path& file, const std::string& backup,
                           std::size_t recordLength, long long skip);

// Rebuilds one file without record `skip` as one all-or-nothing change: the
// old file is kept as `backup` (a name in the same folder), then the new one
// takes the old one's name.
Status rebuildWithout(const std::filesystem::path& file, const std::string& backup, std::size_t recordLength,
                      long long skip, const PlanHook& hook = {});

}  // namespace teecard
