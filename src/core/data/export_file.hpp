#pragma once
// Where a report export may go and how it gets there. An export never
// replaces one of the data folder's own files; a regular file (reached
// through any symlinks) is replaced whole and keeps its permission bits; a
// device, a pipe or an open descriptor (/dev/stdout) is written in place.

#include <filesystem>
#include <optional>
#include <string>

#include "core/data/status.hpp"

namespace teecard {

// Whether `name` is one the data folder keeps for itself: record files, their
// ".bak" copies, files written aside (".new"), the lock and the journal.
bool isDataFolderName(const std::string& name);

// The name of the data folder's own file that an export to `path` would
// replace, matched without regard to case and through symlinks and hard
// links; nothing when `path` is free for an export.
std::optional<std::string> dataFileAt(const std::filesystem::path& path,
                                      const std::filesystem::path& dataFolder);

// What a refused export path is told: "LEAGUE.REC is one of the data
// folder's own files: an export cannot replace it".
std::string dataFileRefusal(const std::string& name);

// Writes `bytes` as the export at `path`; the failure names the path and why.
Status writeExport(const std::filesystem::path& path, const std::string& bytes);

}  // namespace teecard
