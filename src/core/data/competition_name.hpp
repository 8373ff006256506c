#pragma once
// Which files are competition files: the one rule behind the competition
// file list, every opening of a competition and the command line's
// --competition, so that no other data file is ever written as one.

#include <string_view>

namespace teecard {

// The answer to a name no data file may have.
inline constexpr const char* kBadFileNameMessage = "Bad Filename!";

// Whether `name` reaches outside the data folder: it holds a slash, a
// backslash, ".." or a zero byte. Such a name is a bad file name wherever it
// is typed or given.
bool leavesDataFolder(std::string_view name);

// Whether `name` (a file name without folder, UTF-8 or Windows-1252) may be
// a competition file: a name ending in ".REC" in any case with something
// before it, holding no slash, backslash, ".." or zero byte.
bool isCompetitionFileName(std::string_view name);

}  // namespace teecard
