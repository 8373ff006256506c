#pragma once
// The whole content of a file, to compare files byte for byte; a missing
// file reads as empty.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data/file_io.hpp"

// Read outside the program's own file calls, so that a test's look at a
// file counts as none of the program's reads.
inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts exactly `bytes` into a file, making or replacing it.
inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
