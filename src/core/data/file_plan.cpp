#include "core/data/file_plan.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/data/file_io.hpp"

namespace teecard {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalHeader = "teecard-journal 1";
constexpr const char* kJournalEnd = "end";
constexpr const char* kAside = ".new";

std::string asideName(const std::string& name) { return name + kAside; }

// A name on a journal line: bytes below 0x21, 0x7f and '%' as %XX.
std::string escapeName(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c <= 0x20 || c == 0x7f || c == '%') {
            const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool unescapeName(const std::string& text, std::string& name) {
    name.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return false;
        name += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    // A journal names files of the data folder and nothing else.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The names a whole journal lists; false when it is not a whole journal.
bool parseJournal(const std::string& text, std::vector<std::string>& names) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kJournalHeader) return false;
    bool ended = false;
    while (std::getline(in, line)) {
        if (line == kJournalEnd) {
            ended = true;
            break;
        }
        std::string name;
        if (!unescapeName(line, name)) return false;
        names.push_back(name);
    }
    return ended;
}

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), s.end() - static_cast<long>(tail.size()), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// What a change writes aside: data files, their backups and the journal,
// each with ".new" behind the name.
bool isLeftover(const std::string& name) {
    if (!endsWithNoCase(name, kAside)) return false;
    const std::string base = name.substr(0, name.size() - 4);
    return base == kJournalName || endsWithNoCase(base, ".rec") || endsWithNoCase(base, ".fpl") ||
           endsWithNoCase(base, ".bak");
}

}  // namespace

FilePlan::FilePlan(fs::path folder) : m_folder(std::move(folder)) {}

FilePlan::~FilePlan() {
    if (!m_recorded) abandon();
}

void FilePlan::abandon() {
    for (const std::string& name : m_names) (void)fileio::removeFile(m_folder / asideName(name));
    m_names.clear();
}

Status FilePlan::stage(const std::string& name, const std::string& bytes) {
    const fs::path aside = m_folder / asideName(name);
    if (int err = fileio::writeWholeFile(aside, bytes)) {
        (void)fileio::removeFile(aside);
        return fileio::failed("write", m_folder / name, err);
    }
    if (std::find(m_names.begin(), m_names.end(), name) == m_names.end()) m_names.push_back(name);
    return Status::success();
}

Status FilePlan::commit(const PlanHook& hook) {
    auto stopped = [&hook](PlanStep step) { return hook && !hook(step); };
    if (m_names.empty()) return Status::success();
    if (stopped(PlanStep::Staged)) return Status::failure("stopped");

    // The journal itself goes in whole or not at all.
    std::string journal = std::string(kJournalHeader) + "\n";
    for (const std::string& name : m_names) journal += escapeName(name) + "\n";
    journal += std::string(kJournalEnd) + "\n";
    const fs::path journalFile = m_folder / kJournalName;
    const fs::path journalAside = m_folder / asideName(kJournalName);
    int err = fileio::writeWholeFile(journalAside, journal);
    if (err == 0) err = fileio::syncFolder(m_folder);
    if (err == 0) err = fileio::renameFile(journalAside, journalFile);
    if (err != 0) {
        (void)fileio::removeFile(journalAside);
        abandon();
        return fileio::failed("write", journalFile, err);
    }
    m_recorded = true;
    // From here on the change is decided; a failure leaves it to the next start.
    if (int e = fileio::syncFolder(m_folder)) return fileio::failed("write", journalFile, e);
    if (stopped(PlanStep::Recorded)) return Status::failure("stopped");
    if (Status s = finishInterruptedChange(m_folder); !s) return s;
    if (stopped(PlanStep::Swapped)) return Status::failure("stopped");
    return Status::success();
}

bool changePending(const fs::path& folder) {
    std::error_code ec;
    return fs::exists(folder / kJournalName, ec);
}

Status finishInterruptedChange(const fs::path& folder) {
    const fs::path journalFile = folder / kJournalName;
    std::error_code ec;
    if (fs::exists(journalFile, ec)) {
        // Unread, the journal may name swaps half made: keep it and every
        // file set aside until it can be read.
        const Result<std::string> journal = fileio::readWholeFile(journalFile);
        if (!journal) return journal.status();
        std::vector<std::string> names;
        if (parseJournal(*journal, names)) {
            for (const std::string& name : names) {
                const fs::path aside = folder / asideName(name);
                if (!fs::exists(aside, ec)) continue;  // swapped already
                if (int err = fileio::renameFile(aside, folder / name))
                    return fileio::failed("replace", folder / name, err);
            }
            if (int err = fileio::syncFolder(folder)) return fileio::failed("replace", journalFile, err);
        }
        // A journal that is not whole was never recorded: nothing was swapped.
        if (int err = fileio::removeFile(journalFile)) return fileio::failed("remove", journalFile, err);
        (void)fileio::syncFolder(folder);
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isLeftover(name)) (void)fileio::removeFile(it->path());
    }
    return Status::success();
}

}  // namespace teecard
