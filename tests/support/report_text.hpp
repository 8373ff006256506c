#pragma once
// A report's output as lines of text to compare with golden pages: printed
// lines with their units, grid rows with their cells between bars; and the
// stamp of a file, to tell a rewrite from no write at all.

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/results/report_output.hpp"
#include "support/file_bytes.hpp"

// Each printed line as "unit|text" without trailing blanks, a page break as "--".
inline std::vector<std::string> printedLines(const teecard::PrintedReport& pr) {
    std::vector<std::string> lines;
    for (const teecard::PrintedPage& page : pr.pages()) {
        if (!lines.empty()) lines.push_back("--");
        for (const teecard::PrintedLine& l : page.lines) {
            char unit[8];
            std::snprintf(unit, sizeof unit, "%02d|", l.unit);
            lines.push_back(unit + teecard::rtrimBlanks(l.text()));
        }
    }
    return lines;
}

// The caption, then each grid row up to the last one used, its cells between bars.
inline std::vector<std::string> gridRows(const teecard::ResultsGrid& grid) {
    std::vector<std::string> out{grid.caption()};
    for (int r = 1; r <= grid.lastUsedRow(); ++r) {
        std::string row;
        for (int c = 0; c < teecard::ResultsGrid::kColumns; ++c) row += grid.cell(r, c) + "|";
        out.push_back(row);
    }
    return out;
}

// The row-0 headings between bars.
inline std::string gridHeadingRow(const teecard::ResultsGrid& grid) {
    std::string row;
    for (int c = 0; c < teecard::ResultsGrid::kColumns; ++c) row += grid.heading(c) + "|";
    return row;
}

// A file's bytes with its inode and modification time: a file put in place
// by a rename has a new inode even when its bytes are the same.
struct FileStamp {
    std::string bytes;
    ino_t inode = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const FileStamp&) const = default;
};

inline FileStamp fileStamp(const std::filesystem::path& p) {
    struct stat st {};
    FileStamp s{fileBytes(p), 0, std::filesystem::last_write_time(p)};
    if (::stat(p.c_str(), &st) == 0) s.inode = st.st_ino;
    return s;
}
