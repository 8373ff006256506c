/*
 * Builds the report title from the organiser's title codes in the settings record, or the default
 * banner when those codes hold no visible character, and can also copy the result into the
 * record's TitleBuf.
 */
#include "core/results/report_title.hpp"

#include <algorithm>

#include "core/data/conv.hpp"

namespace teecard {

std::string reportTitle(const SettingsRecord& settings) {
    const auto& codes = settings.OwnerTitle;
    // Only a code above 32 counts, so a title of blanks alone (32) or control codes falls back to
    // the default banner.
    bool owner = std::any_of(codes.begin(), codes.end(), [](std::int16_t c) { return c > 32; });
    std::string title;
    if (owner) {
        for (std::int16_t c : codes)
            if (c > 31) title += c > 255 ? '?' : static_cast<char>(c);
        title = trimBlanks(title);
    } else {
        title = kDefaultBanner;
    }
    return title;
}

std::string reptitle(SettingsRecord& settings) {
    const std::string title = reportTitle(settings);
    // Clearing first leaves every entry past the title 0; a title longer than the buffer is cut at
    // its size.
    settings.TitleBuf.fill(0);
    for (std::size_t i = 0; i < title.size() && i < settings.TitleBuf.size(); ++i)
        settings.TitleBuf[i] = static_cast<unsigned char>(title[i]);
    return title;
}

}  // namespace teecard
