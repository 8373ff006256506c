#pragma once
// Whole-file writes that never leave a half-written file behind: the new
// content is written beside the target, flushed to the disk, and renamed over
// it, so at every moment the name holds either the old file or the new one.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "data/status.hpp"

namespace teecard {

Status writeFileAtomically(const std::filesystem::path& target, const std::string& bytes);

// The points a rebuild passes; a test hook may stop it at any of them, as if
// the program died there.
enum class RebuildStep { NewFileWritten, BackupWritten, Swapped };
using RebuildHook = std::function<bool(RebuildStep)>;  // false: stop here

// Rebuilds a file of fixed-length records without record `skip` (1-based):
// the new file is built beside the old one, the old one is kept as `backup`
// (replacing an older backup), then the new one takes the old one's name.
// A torn last record is dropped with the rest of the old layout.
Status rebuildWithout(const std::filesystem::path& file, const std::filesystem::path& backup,
                      std::size_t recordLength, long long skip, const RebuildHook& hook = {});

}  // namespace teecard
