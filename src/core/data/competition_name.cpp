/*
 * isCompetitionFileName checks the ending first, folding only ASCII a to z, and then applies
 * leavesDataFolder, so every accepted competition name also passes the folder check.
 */
#include "core/data/competition_name.hpp"

namespace teecard {

bool leavesDataFolder(std::string_view name) {
    return name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
           name.find("..") != std::string_view::npos;
}

bool isCompetitionFileName(std::string_view name) {
    constexpr std::string_view ext = ".REC";
    if (name.size() <= ext.size()) return false;
    const std::string_view tail = name.substr(name.size() - ext.size());
    for (std::size_t i = 0; i < ext.size(); ++i) {
        char c = tail[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != ext[i]) return false;
    }
    return !leavesDataFolder(name);
}

}  // namespace teecard
