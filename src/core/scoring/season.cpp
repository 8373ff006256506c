#include "core/scoring/season.hpp"

#include <array>
#include <span>
#include <utility>

#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/scoring/history.hpp"

namespace teecard {

bool addSeasonGame(PlayerRecord& p, int slot) {
    if (slot < 0 || slot >= kSeasonGames) return false;
    const double gross = roundHalfEven(finiteOr0(p.Gross));
    const double net = roundHalfEven(finiteOr0(p.Net));
    p.SeasonGross[slot] = gross;
    p.SeasonGrossTotal = finiteOr0(p.SeasonGrossTotal) + gross;
    p.SeasonNet[slot] = net;
    p.SeasonNetTotal = finiteOr0(p.SeasonNetTotal) + net;
    auto add = [](std::int16_t& cell, std::int16_t& total, double value) {
        cell = toInt16(value);
        total = toInt16(static_cast<double>(total) + cell);
    };
    add(p.SeasonPutts[slot], p.SeasonPuttsTotal, p.Putts);
    add(p.SeasonCallaway[slot], p.SeasonCallawayTotal, finiteOr0(p.CallawayNet));
    add(p.SeasonHiddenHole[slot], p.SeasonHiddenHoleTotal, finiteOr0(p.HiddenHoleNet));
    add(p.SeasonQuotaGross[slot], p.SeasonQuotaGrossTotal, p.QuotaPointsGross);
    add(p.SeasonQuotaNet[slot], p.SeasonQuotaNetTotal, p.QuotaPointsNet);
    return true;
}

void clearSeason(PlayerRecord& p) {
    p.SeasonGross.fill(0);
    p.SeasonGrossTotal = 0;
    p.SeasonNet.fill(0);
    p.SeasonNetTotal = 0;
    for (auto* a :
         {&p.SeasonPutts, &p.SeasonCallaway, &p.SeasonHiddenHole, &p.SeasonQuotaGross, &p.SeasonQuotaNet})
        a->fill(0);
    p.SeasonPuttsTotal = p.SeasonCallawayTotal = p.SeasonHiddenHoleTotal = 0;
    p.SeasonQuotaGrossTotal = p.SeasonQuotaNetTotal = 0;
}

}  // namespace teecard

namespace teecard {

void closeRoundRecord(PlayerRecord& p, const CourseRecord& course, const CloseRound& how) {
    // A game counts only for a player who entered a round.
    if (how.calcHandicaps && addroundRecord(p, course, how.day))
        p.Games = toInt16(static_cast<double>(p.Games) + 1);
    if (how.updateSeason) addSeasonGame(p, how.slot);
    if (how.clearScores) {
        p.HoleScores.fill(0);
        p.NetHoles.fill(0);
        p.Gross = 0;
        p.Net = 0;
    }
    if (how.clearSeason) clearSeason(p);
}

Status closeRound(Workspace& ws, const CloseRound& how, const PlanHook& hook) {
    if (!ws.competitionOpen()) return Status::failure("No competition file is open");
    CloseRound round = how;
    round.slot = ws.settings().GamesCount;

    // Records are changed in place; a torn tail stays as it is.
    const std::filesystem::path competition = ws.competitionPath();
    Result<std::string> playersRead = fileio::readWholeFile(competition);
    if (!playersRead) return playersRead.status();
    std::string& players = *playersRead;
    const std::size_t count = players.size() / PlayerRecord::Size;
    for (std::size_t n = 0; n < count; ++n) {
        auto* at = reinterpret_cast<std::uint8_t*>(players.data()) + n * PlayerRecord::Size;
        PlayerRecord p;
        decode(std::span<const std::uint8_t, PlayerRecord::Size>(at, PlayerRecord::Size), p);
        closeRoundRecord(p, ws.currentCourse(), round);
        encode(p, std::span<std::uint8_t, PlayerRecord::Size>(at, PlayerRecord::Size));
    }

    // The game counter moves only when the season does: one more game, or a
    // new season. The settings record is record 1 of its file; anything
    // behind it stays.
    SettingsRecord settings = ws.settings();
    if (how.updateSeason) settings.GamesCount = toInt16(static_cast<double>(settings.GamesCount) + 1);
    if (how.clearSeason) settings.GamesCount = 0;
    const bool counts = how.updateSeason || how.clearSeason;
    const std::filesystem::path settingsFile = ws.settingsPath();
    std::string settingsBytes;
    if (counts) {
        Result<std::string> settingsRead = fileio::readWholeFile(settingsFile);
        if (!settingsRead) return settingsRead.status();
        settingsBytes = std::move(*settingsRead);
        if (settingsBytes.size() < SettingsRecord::Size) settingsBytes.resize(SettingsRecord::Size);
        encode(settings, std::span<std::uint8_t, SettingsRecord::Size>(
                             reinterpret_cast<std::uint8_t*>(settingsBytes.data()), SettingsRecord::Size));
    }

    FilePlan plan(ws.dataFolder());
    Status s = plan.stage(competition.filename().string(), players);
    if (s && counts) s = plan.stage(settingsFile.filename().string(), settingsBytes);
    if (s) s = ws.replaceFiles(plan, hook);
    if (s) ws.settings() = settings;
    return s;
}

}  // namespace teecard
