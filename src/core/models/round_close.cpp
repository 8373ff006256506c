/*
 * Closing a round rewrites the open competition file's player records in place (round figures,
 * season slots, season count) and sets the settings' GamesCount to match. Both changed files are
 * staged in one FilePlan together with a kept copy of the files as they were before, and the
 * workspace replaces them in a single call. The kept copy opens with a header naming the file, the
 * game, the sizes of the old files and fingerprints of the files the close left. lastClose
 * compares those fingerprints with the files now on disk to tell whether anything changed since,
 * and undoLastClose stages the old bytes back and empties the copy. closeFacts and closeSummary
 * describe a close without writing anything.
 */
#include "core/models/round_close.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/results/callaway.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/quota.hpp"
#include "core/results/report_lines.hpp"

namespace teecard {

namespace {

// First line of the kept copy; parseKept refuses any copy whose first line differs, so changing
// this text makes existing copies read as damaged.
constexpr const char* kLastCloseHeader = "teecard-lastclose 1";

// View of record n, counting from 0, inside the raw file bytes; writing through it changes the
// string, and the caller keeps (n+1)*Size within the string, as closeRound does with count = size
// / Size.
std::span<std::uint8_t, PlayerRecord::Size> recordAt(std::string& bytes, std::size_t n) {
    return std::span<std::uint8_t, PlayerRecord::Size>(
        reinterpret_cast<std::uint8_t*>(bytes.data()) + n * PlayerRecord::Size, PlayerRecord::Size);
}

// A fingerprint of a file's content, to tell whether it changed since.
std::string fingerprint(const std::string& bytes) {
    // 64-bit hash where each byte is xored in and the state then multiplied; equal contents always
    // give the same text, which is all lastClose compares.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Room for 16 hex digits and the terminating zero; the zero padding of %016llx makes the text
    // always 16 characters.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The kept copy: a few lines naming the close, an empty line, then the
// competition file and the settings file as they were before it.
struct Kept {
    LastClose close;
    // Fingerprints of the competition and settings files as the close left them; lastClose hashes
    // the current files and compares them with these.
    std::string competitionAfter, settingsAfter;  // fingerprints
    std::string competition, settings;            // the files before the close
};

// The header sizes are what lets parseKept split the body again: a 600-byte competition file and a
// 200-byte settings file give an 800-byte body whose first 600 bytes are the competition.
std::string keptBytes(const Kept& k) {
    std::ostringstream out;
    out << kLastCloseHeader << "\n"
        << "file " << k.close.file << "\n"
        << "game " << k.close.game << "\n"
        << "competition " << k.competition.size() << " " << k.competitionAfter << "\n"
        << "settings " << k.settings.size() << " " << k.settingsAfter << "\n\n";
    return out.str() + k.competition + k.settings;
}

// Nothing for an empty copy (nothing to undo); false for a damaged one.
bool parseKept(const std::string& bytes, std::optional<Kept>& kept) {
    kept.reset();
    // undoLastClose stages an empty copy, so after an undo this reads as nothing to undo rather
    // than as damage.
    if (bytes.empty()) return true;
    const std::size_t end = bytes.find("\n\n");
    if (end == std::string::npos) return false;
    // Only the header, with its last newline, goes to the stream; the body may hold any bytes,
    // blank lines included, because it is split by the recorded sizes.
    std::istringstream in(bytes.substr(0, end + 1));
    std::string header, key;
    Kept k;
    std::size_t competitionSize = 0, settingsSize = 0;
    if (!std::getline(in, header) || header != kLastCloseHeader) return false;
    if (!(in >> key >> k.close.file) || key != "file") return false;
    if (!(in >> key >> k.close.game) || key != "game") return false;
    if (!(in >> key >> competitionSize >> k.competitionAfter) || key != "competition") return false;
    if (!(in >> key >> settingsSize >> k.settingsAfter) || key != "settings") return false;
    const std::size_t body = end + 2;
    // The body must be exactly the two sizes long, so a truncated or padded copy is refused: sizes
    // 600 and 200 need bytes.size() == end + 2 + 800.
    if (bytes.size() - body != competitionSize + settingsSize) return false;
    k.competition = bytes.substr(body, competitionSize);
    // The settings take the rest, which the size check above makes exactly settingsSize bytes.
    k.settings = bytes.substr(body + competitionSize);
    kept = std::move(k);
    return true;
}

// A missing copy file reads as nothing to undo, like an empty one, and an error from exists is
// taken as missing; a copy that exists but cannot be read or parsed is a failure.
Result<std::optional<Kept>> readKept(const Workspace& ws) {
    const std::filesystem::path file = ws.dataFolder() / kLastCloseName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::optional<Kept>{};
    Result<std::string> bytes = fileio::readWholeFile(file);
    if (!bytes) return bytes.status();
    std::optional<Kept> kept;
    if (!parseKept(*bytes, kept))
        return Status::failure("The copy kept by the last close is damaged: " + file.string());
    return kept;
}

// plural(0, "card", "cards") gives "no cards", plural(1, ...) "1 card", plural(3, ...) "3 cards".
std::string plural(int n, const char* one, const char* many) {
    return n == 0 ? std::string("no ") + many : std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// A record counts as a card when its gross or any hole score is above zero; closeFacts counts
// these.
bool holdsScore(const PlayerRecord& p) {
    return finiteOr0(p.Gross) > 0 ||
           std::any_of(p.HoleScores.begin(), p.HoleScores.end(), [](std::int16_t s) { return s > 0; });
}

namespace {
// True only when every season slot and total is zero, which tells a file whose season was never
// filled.
bool seasonEmpty(const PlayerRecord& p) {
    auto zero = [](const auto& slots) {
        return std::all_of(slots.begin(), slots.end(), [](auto v) { return v == 0; });
    };
    return zero(p.SeasonGross) && zero(p.SeasonNet) && zero(p.SeasonPutts) && zero(p.SeasonCallaway) &&
           zero(p.SeasonHiddenHole) && zero(p.SeasonQuotaGross) && zero(p.SeasonQuotaNet) &&
           p.SeasonGrossTotal == 0 && p.SeasonNetTotal == 0 && p.SeasonPuttsTotal == 0 &&
           p.SeasonCallawayTotal == 0 && p.SeasonHiddenHoleTotal == 0 && p.SeasonQuotaGrossTotal == 0 &&
           p.SeasonQuotaNetTotal == 0;
}
}  // namespace

namespace {
// The count a file carries: that of its first record holding one.
std::optional<std::int16_t> carriedSeasonCount(const std::vector<PlayerRecord>& players) {
    // SeasonGames holds the count plus one, so 0 means the record carries none and SeasonGames 4
    // gives a count of 3; the first record holding one wins.
    for (const PlayerRecord& p : players)
        if (p.SeasonGames > 0) return static_cast<std::int16_t>(p.SeasonGames - 1);
    return std::nullopt;
}
}  // namespace

// With no carried count, an all-empty season gives 0 and anything else the caller's fallback; an
// empty vector counts as all empty and gives 0.
std::int16_t seasonCountOf(const std::vector<PlayerRecord>& players, std::int16_t fallback) {
    if (const std::optional<std::int16_t> carried = carriedSeasonCount(players)) return *carried;
    // A new file, or one whose season was never filled, starts at game 1
    // whatever another file has counted.
    return std::all_of(players.begin(), players.end(), seasonEmpty) ? std::int16_t{0} : fallback;
}

// The settings are written only when the file carries a count that differs from GamesCount; a
// failed player read returns before anything changes.
Status adoptSeasonCount(Workspace& ws) {
    PlayerSnapshot players;
    if (Status s = players.read(ws); !s) return s;
    // A file that carries no count of its own leaves the settings alone.
    const std::optional<std::int16_t> count = carriedSeasonCount(players.records());
    if (!count || *count == ws.settings().GamesCount) return Status::success();
    ws.settings().GamesCount = *count;
    return ws.writesettings();
}

// For a record that ranked() refuses, both quota points are set to 0, and the Callaway and
// hidden-hole setters receive the same flag.
void workOutRoundFigures(PlayerRecord& p, const std::array<std::int16_t, 18>& pars, const SettingsRecord& s) {
    const bool rank = ranked(p);
    setCallawayFigures(p, pars, rank);
    setHiddenHoleFigures(p, pars, s, rank);
    p.QuotaPointsGross = rank ? roundQuotaPoints(p.HoleScores, pars, s.QuotaAllow) : std::int16_t{0};
    p.QuotaPointsNet = rank ? roundQuotaPoints(p.NetHoles, pars, s.QuotaAllow) : std::int16_t{0};
}

// Reads and counts without writing. updateSeason is reported false when clearSeason is also asked,
// matching the game 0 that closeRound keeps for such a close.
Result<CloseFacts> closeFacts(const Workspace& ws, const CloseRound& how) {
    if (!ws.competitionOpen()) return Status::failure("No competition file is open");
    PlayerSnapshot players;
    if (Status s = players.read(ws); !s) return s;
    CloseFacts f;
    f.file = ws.competitionFileName();
    f.seasonCount = seasonCountOf(players.records(), ws.settings().GamesCount);
    f.cards = static_cast<int>(std::count_if(players.records().begin(), players.records().end(), holdsScore));
    f.calcHandicaps = how.calcHandicaps;
    f.updateSeason = how.updateSeason && !how.clearSeason;
    f.clearScores = how.clearScores;
    f.clearSeason = how.clearSeason;
    return f;
}

// A count of 3 with updateSeason, 12 cards, handicaps on and cards kept gives "Close spring.dat as
// game 4: 12 cards, handicaps updated, cards kept."
std::string closeSummary(const CloseFacts& f) {
    std::string text = "Close " + f.file;
    if (f.updateSeason)
        text += " as game " + std::to_string(f.seasonCount + 1);
    else if (f.clearSeason)
        text += " and clear its season (" + plural(f.seasonCount, "game", "games") + ")";
    else
        text += " without a season game";
    text += ": " + plural(f.cards, "card", "cards");
    text += f.calcHandicaps ? ", handicaps updated" : ", handicaps not updated";
    text += f.clearScores ? ", cards cleared." : ", cards kept.";
    return text;
}

// Nothing is written until every file is staged; a failed read of either file returns first, and
// ws.settings() changes only after replaceFiles succeeds.
Status closeRound(Workspace& ws, const CloseRound& how, const PlanHook& hook) {
    if (!ws.competitionOpen()) return Status::failure("No competition file is open");

    // Records are changed in place; a torn tail stays as it is.
    const std::filesystem::path competition = ws.competitionPath();
    Result<std::string> playersRead = fileio::readWholeFile(competition);
    if (!playersRead) return playersRead.status();
    // Copied before any record is re-encoded; it becomes the kept competition for the undo, while
    // players is edited in place.
    const std::string before = *playersRead;
    std::string& players = *playersRead;
    // Integer division leaves out a torn tail: a file of two and a half records decodes two, and
    // the half record stays as read.
    const std::size_t count = players.size() / PlayerRecord::Size;
    std::vector<PlayerRecord> records(count);
    for (std::size_t n = 0; n < count; ++n) decode(recordAt(players, n), records[n]);

    CloseRound round = how;
    // The slot is the count before this close: a file carrying SeasonGames 4 gives slot 3, so an
    // updating close records game 4.
    round.slot = seasonCountOf(records, ws.settings().GamesCount);
    // The count moves only when the season does: one more game, or a new
    // season. Every record then carries it, so that the file keeps its own.
    std::int16_t newCount = static_cast<std::int16_t>(round.slot);
    // Clear is applied last, so it wins when both are asked and the count becomes 0; with neither,
    // the count stays at slot.
    if (how.updateSeason) newCount = toInt16(static_cast<double>(round.slot) + 1);
    if (how.clearSeason) newCount = 0;
    const bool counts = how.updateSeason || how.clearSeason;
    for (std::size_t n = 0; n < count; ++n) {
        PlayerRecord& p = records[n];
        // Round figures are worked out only for an updating close, and before closeRoundRecord
        // sees the record.
        if (how.updateSeason) workOutRoundFigures(p, ws.currentCourse().Pars, ws.settings());
        closeRoundRecord(p, ws.currentCourse(), round);
        // Stored as count plus one so that carriedSeasonCount reads it back: newCount 4 is written
        // as 5.
        if (counts) p.SeasonGames = toInt16(static_cast<double>(newCount) + 1);
        encode(p, recordAt(players, n));
    }

    // The settings' GamesCount mirrors the file's count. The settings record
    // is record 1 of its file; anything behind it stays.
    SettingsRecord settings = ws.settings();
    settings.GamesCount = newCount;
    const std::filesystem::path settingsFile = ws.settingsPath();
    Result<std::string> settingsRead = fileio::readWholeFile(settingsFile);
    if (!settingsRead) return settingsRead.status();
    std::string settingsBytes = *settingsRead;
    // A short settings file is padded with zero bytes to one record before encoding, so it then
    // differs from what was read and is staged.
    if (settingsBytes.size() < SettingsRecord::Size) settingsBytes.resize(SettingsRecord::Size);
    encode(settings, std::span<std::uint8_t, SettingsRecord::Size>(
                         reinterpret_cast<std::uint8_t*>(settingsBytes.data()), SettingsRecord::Size));
    // Compared with the bytes read, so an encode that reproduces them leaves the settings file out
    // of the plan.
    const bool settingsChange = settingsBytes != *settingsRead;

    Kept kept;
    kept.close.file = competition.filename().string();
    // Game 0 marks a close that added no season game; undoQuestion then leaves the game number
    // out.
    kept.close.game = how.updateSeason && !how.clearSeason ? round.slot + 1 : 0;
    kept.competition = before;
    kept.settings = *settingsRead;
    kept.competitionAfter = fingerprint(players);
    kept.settingsAfter = fingerprint(settingsChange ? settingsBytes : *settingsRead);

    FilePlan plan(ws.dataFolder());
    // Staging stops at the first failure; the kept copy is staged with the changed files so that
    // all of them go through the same replaceFiles call.
    Status s = plan.stage(kept.close.file, players);
    if (s && settingsChange) s = plan.stage(settingsFile.filename().string(), settingsBytes);
    if (s) s = plan.stage(kLastCloseName, keptBytes(kept));
    if (s) s = ws.replaceFiles(plan, hook);
    if (s) ws.settings() = settings;
    return s;
}

Result<std::optional<LastClose>> lastClose(const Workspace& ws) {
    Result<std::optional<Kept>> kept = readKept(ws);
    if (!kept) return kept.status();
    if (!*kept) return std::optional<LastClose>{};
    LastClose last = (*kept)->close;
    const std::filesystem::path competition = ws.dataFolder() / last.file;
    Result<std::string> now = fileio::readWholeFile(competition);
    Result<std::string> settingsNow = fileio::readWholeFile(ws.settingsPath());
    // A current file that cannot be read also counts as changed since the close, so the undo
    // question gives its warning.
    last.changedSince = !now || !settingsNow || fingerprint(*now) != (*kept)->competitionAfter ||
                        fingerprint(*settingsNow) != (*kept)->settingsAfter;
    return std::optional<LastClose>{last};
}

// For spring.dat, game 4 and no change since: "Undo the last close of spring.dat (game 4)?
// spring.dat and the settings go back to how they were before it."
std::string undoQuestion(const LastClose& last) {
    std::string text = "Undo the last close of " + last.file;
    if (last.game > 0) text += " (game " + std::to_string(last.game) + ")";
    text += "? " + last.file + " and the settings go back to how they were before it.";
    if (last.changedSince)
        text += "\nThey have changed since: scores and changes entered after the close will be lost.";
    return text;
}

Status undoLastClose(Workspace& ws, const PlanHook& hook) {
    if (!ws.competitionOpen()) return Status::failure("No competition file is open");
    Result<std::optional<Kept>> kept = readKept(ws);
    if (!kept) return kept.status();
    if (!*kept)
        return Status::failure("Nothing to undo: no close of " + ws.competitionFileName() + " is kept");
    const Kept& k = **kept;
    // A copy kept for another file is refused with a message naming it, so its bytes are never
    // restored over the open competition.
    if (k.close.file != ws.competitionFileName())
        return Status::failure("The last close was of " + k.close.file + ", not of " +
                               ws.competitionFileName() + ": open " + k.close.file + " to undo it");
    FilePlan plan(ws.dataFolder());
    Status s = plan.stage(k.close.file, k.competition);
    if (s) s = plan.stage(ws.settingsPath().filename().string(), k.settings);
    // The emptied copy reads as nothing to undo, so a second undo finds nothing.
    if (s) s = plan.stage(kLastCloseName, std::string());
    if (s) s = ws.replaceFiles(plan, hook);
    // The settings in memory are those of the file, whatever happened.
    if (Status read = ws.readsettings(); s && !read) s = read;
    return s;
}

}  // namespace teecard
