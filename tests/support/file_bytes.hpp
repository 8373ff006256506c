#pragma once
// The whole content of a file, to compare files byte for byte; a missing
// file reads as empty.

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/file_io.hpp"

inline std::string fileBytes(const std::filesystem::path& p) {
    std::string bytes;
    if (!teecard::fileio::readWholeFile(p, bytes)) bytes.clear();
    return bytes;
}

// Puts exactly `bytes` into a file, making or replacing it.
inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
