#pragma once
// The files of a folder by name, to compare a folder before and after an
// operation byte for byte (the program's lock file left out).

#include <filesystem>
#include <map>
#include <string>

#include "support/file_bytes.hpp"

using FolderFiles = std::map<std::string, std::string>;

inline void addFolderFiles(FolderFiles& out, const std::filesystem::path& dir,
                           const std::string& prefix = {}) {
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == ".teecard.lock" || !e.is_regular_file()) continue;
        out[prefix + name] = fileBytes(e.path());
    }
}

inline FolderFiles folderFiles(const std::filesystem::path& dir) {
    FolderFiles out;
    addFolderFiles(out, dir);
    return out;
}

// Every entry of a folder, sub-folders (as empty) and the lock file included,
// for checks that nothing at all was added.
inline FolderFiles folderEntries(const std::filesystem::path& dir) {
    FolderFiles out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out[e.path().filename().string()] = fileBytes(e.path());
    return out;
}

// The names whose content differs (" +name": only in b), to keep a failure short.
inline std::string differences(const FolderFiles& a, const FolderFiles& b) {
    std::string out;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) out += " " + name;
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) out += " +" + name;
    return out.empty() ? " (none)" : out;
}
