#pragma once
// Records decoded straight from a file's bytes, to check what was written
// without going through the workspace that wrote it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/data/records.hpp"
#include "support/file_bytes.hpp"

// Record n (from 1) of `bytes`; an empty record when the bytes end first.
template <class Rec> Rec recordAt(const std::string& bytes, std::size_t n) {
    Rec r{};
    if (n >= 1 && bytes.size() >= n * Rec::Size)
        teecard::decode(
            std::span<const std::uint8_t, Rec::Size>(
                reinterpret_cast<const std::uint8_t*>(bytes.data()) + (n - 1) * Rec::Size, Rec::Size),
            r);
    return r;
}

// Every whole record of `bytes`, a torn tail left out.
template <class Rec> std::vector<Rec> recordsIn(const std::string& bytes) {
    std::vector<Rec> out;
    for (std::size_t n = 1; n * Rec::Size <= bytes.size(); ++n) out.push_back(recordAt<Rec>(bytes, n));
    return out;
}

// Changes record n (from 1) of `bytes`, which must hold it: `change` gets
// the decoded record, every other byte stays.
template <class Rec, class Change> void changeRecordIn(std::string& bytes, std::size_t n, Change change) {
    Rec r = recordAt<Rec>(bytes, n);
    change(r);
    teecard::encode(r, std::span<std::uint8_t, Rec::Size>(
                           reinterpret_cast<std::uint8_t*>(bytes.data()) + (n - 1) * Rec::Size, Rec::Size));
}

// Changes record n (from 1) of the file at `path` in place, as a damaged or
// foreign file would hold it: `change` gets the decoded record.
template <class Rec, class Change>
void changeRecordAt(const std::filesystem::path& path, std::size_t n, Change change) {
    std::string bytes = fileBytes(path);
    changeRecordIn<Rec>(bytes, n, change);
    writeBytes(path, bytes);
}
