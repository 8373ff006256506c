#pragma once

#include <string>

#include "core/data/records.hpp"

namespace teecard {

inline constexpr const char* kDefaultBanner = "Teecard ~ Personal Edition";

// The report title: the organiser's title from OwnerTitle when any of its
// codes is above 32 (the characters of the codes above 31, trimmed), else
// the default banner. Leaves the codes of the title in TitleBuf (unused
// entries 0). Returns Windows-1252 bytes.
std::string reptitle(SettingsRecord& settings);
// The same title, leaving the record as it is.
std::string reportTitle(const SettingsRecord& settings);

}  // namespace teecard
