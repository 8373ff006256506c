#include "core/data/export_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <regex>
#include <system_error>

#include "core/data/file_io.hpp"
#include "core/data/safe_file.hpp"

namespace fs = std::filesystem;

namespace teecard {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An open descriptor's own name (/proc/self/fd/1, /dev/stdout): what it
// leads to is whatever the descriptor holds, not a file to replace.
bool namesDescriptor(const fs::path& p) {
    static const std::regex kDescriptor(R"(/proc/[^/]+/fd/[0-9]+|/dev/fd/[0-9]+|/dev/std(in|out|err))");
    return std::regex_match(p.lexically_normal().string(), kDescriptor);
}

// How an export reaches its path.
struct Target {
    enum class Way { Replace, InPlace, Folder } way = Way::Replace;
    fs::path file;  // the regular file to replace, every symlink followed
};

Target targetOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return {Target::Way::Folder, path};
        if (!S_ISREG(st.st_mode)) return {Target::Way::InPlace, path};
    }
    // Follow the links one by one, so that a link to a descriptor is seen
    // as one and a link whose target is not there yet makes that target.
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    for (int hop = 0; hop < 40; ++hop) {
        if (namesDescriptor(p)) return {Target::Way::InPlace, path};
        if (!fs::is_symlink(p, ec)) break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    const fs::path real = fs::weakly_canonical(p, ec);
    return {Target::Way::Replace, ec ? p : real};
}

Status failedAt(const fs::path& path, int err) {
    return Status::failure("Cannot write " + path.string() + ": " + std::strerror(err), err);
}

Status writeInPlace(const fs::path& path, const std::string& bytes) {
    struct stat st {};
    const bool regular = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // A file behind a descriptor is written where the descriptor's owner left it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_APPEND : 0));
    if (fd < 0) return failedAt(path, errno);
    int err = fileio::writeAll(fd, bytes.data(), bytes.size());
    if (::close(fd) != 0 && err == 0) err = errno;
    return err ? failedAt(path, err) : Status::success();
}

}  // namespace

bool isDataFolderName(const std::string& name) {
    const std::string n = lower(name);
    for (const char* tail : {".rec", ".fpl", ".bak", ".new"})
        if (endsWith(n, tail)) return true;
    return n.rfind(".teecard.", 0) == 0;
}

std::optional<std::string> dataFileAt(const fs::path& path, const fs::path& dataFolder) {
    struct stat folder {};
    if (::stat(dataFolder.c_str(), &folder) != 0) return std::nullopt;
    const Target target = targetOf(path);
    // By name: a file of the data folder itself, there yet or not.
    struct stat parent {};
    if (target.way == Target::Way::Replace && ::stat(target.file.parent_path().c_str(), &parent) == 0 &&
        sameFile(parent, folder) && isDataFolderName(target.file.filename().string()))
        return target.file.filename().string();
    // By the file itself: a hard link, or a descriptor or folder link leading to one.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat own {};
        const std::string name = it->path().filename().string();
        if (isDataFolderName(name) && ::stat(it->path().c_str(), &own) == 0 && sameFile(own, st)) return name;
    }
    return std::nullopt;
}

std::string dataFileRefusal(const std::string& name) {
    return name + " is one of the data folder's own files: an export cannot replace it";
}

Status writeExport(const fs::path& path, const std::string& bytes) {
    const Target target = targetOf(path);
    switch (target.way) {
        case Target::Way::Folder:
            return failedAt(path, EISDIR);
        case Target::Way::InPlace:
            return writeInPlace(path, bytes);
        case Target::Way::Replace:
            break;
    }
    Status written = writeFileAtomically(target.file, bytes);
    if (!written && written.error != 0) return failedAt(path, written.error);
    return written;
}

}  // namespace teecard
