// settings show and settings set: the settings screen without its window.

#include <QRegularExpression>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/models/settings_form.hpp"

namespace teecard {

namespace {

// The number of keys settings set recognises; kSet passes 2 * kKeys, one KEY VALUE pair per key.
constexpr int kKeys = 10;

const char* yn(bool b) { return b ? "Y" : "N"; }

// Joins the values with commas after std::to_string, with no comma before the first: {1, 2, 3}
// gives "1,2,3".
template <class T, std::size_t N> std::string joined(const std::array<T, N>& values) {
    std::string s;
    for (std::size_t i = 0; i < N; ++i) s += (i ? "," : "") + std::to_string(values[i]);
    return s;
}

// What a save of the screen would store, under the keys `settings set` takes.
int show(Session& s, const CliArgs&, std::ostream& out) {
    const SettingsForm f = SettingsForm::load(s.ws.settings());
    SettingsRecord r = s.ws.settings();
    // f is stored into a copy of the current record, and the numeric fields below are read from
    // that copy, so they print in the form a save would write them.
    f.store(r);
    out << "calc-handicaps " << yn(f.calcHandicaps) << "\n"
        << "canadian " << yn(f.canadian) << "\n"
        << "allow-stats " << yn(f.allowStats) << "\n"
        << "show-tips " << yn(f.showTips) << "\n"
        << "quota-allowances " << joined(r.QuotaAllow) << "\n"
        << "hh-multiplier " << trimNumtext(numtextSingle(r.HhMultiplier)) << "\n"
        << "hidden-holes " << joined(r.HiddenHoles) << "\n"
        << "skins-wager " << trimNumtext(numtextSingle(r.SkinsWager)) << "\n"
        << "skins-scheme "
        << (f.average ? "average"
            : f.carry ? "carry"
                      : "none")
        << "\n"
        << "title " << f.title << "\n";
    return kExitOk;
}

// Case and surrounding blanks are ignored, so " y " gives true; any other text is a usage error
// that names the key.
bool yesNo(const QString& key, const QString& value) {
    QString v = value.trimmed().toUpper();
    if (v == "Y") return true;
    if (v == "N") return false;
    throw UsageError{str(key) + ": expected Y or N, got \"" + str(value) + "\""};
}

// A number as the multiplier box takes it: digits with a sign and a point.
std::string numberText(const QString& key, const QString& value) {
    // Accepts an optional minus, then digits with an optional point and fraction, or a point
    // followed by digits: "12", "12." and "-.5" pass, while "+1", "1e3" and "" fail. The trimmed
    // text is returned as it is, not converted to a number.
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    QString v = value.trimmed();
    if (!number.match(v).hasMatch())
        throw UsageError{str(key) + ": expected a number, got \"" + str(value) + "\""};
    return str(v);
}

std::array<std::string, 6> sixNumbers(const QString& key, const QString& value, int high, bool zeroEmpty) {
    QStringList parts = value.split(',');
    // Exactly six comma-separated parts are required. Each part is parsed in the range 0 to high,
    // and with zeroEmpty a 0 becomes an empty string: "3,0,5,0,0,0" gives {"3","","5","","",""}.
    if (parts.size() != 6) throw UsageError{str(key) + ": expected 6 comma-separated values"};
    std::array<std::string, 6> out;
    for (int i = 0; i < 6; ++i) {
        int v = parseNumber(parts[i], key, 0, high);
        out[std::size_t(i)] = v == 0 && zeroEmpty ? std::string() : std::to_string(v);
    }
    return out;
}

void checkSet(const CliArgs& args) {
    const QStringList& words = args.operands();
    // The operands must be a non-empty, even-length list of KEY VALUE pairs; at this stage only
    // title values are checked, and every other value is checked as set applies it.
    if (words.isEmpty() || words.size() % 2 != 0) throw UsageError{"settings set takes KEY VALUE pairs"};
    for (int i = 0; i < words.size(); i += 2)
        if (words[i] == "title") requireStorableText(words[i + 1], "title");
}

// The form loaded from the record, the given fields changed as if typed,
// then saved as the screen saves.
int set(Session& s, const CliArgs& args, std::ostream&) {
    const QStringList& words = args.operands();
    bool titled = false;
    SettingsForm f = SettingsForm::load(s.ws.settings());
    // Pairs are applied from left to right, so a key given twice keeps its last value.
    for (int i = 0; i < words.size(); i += 2) {
        const QString& key = words[i];
        const QString& value = words[i + 1];
        if (key == "calc-handicaps")
            f.calcHandicaps = yesNo(key, value);
        else if (key == "canadian")
            f.canadian = yesNo(key, value);
        else if (key == "allow-stats")
            f.allowStats = yesNo(key, value);
        else if (key == "show-tips")
            f.showTips = yesNo(key, value);
        else if (key == "quota-allowances")
            f.allowances = sixNumbers(key, value, 999, false);
        else if (key == "hh-multiplier")
            f.multiplier = numberText(key, value);
        else if (key == "hidden-holes")
            f.holes = sixNumbers(key, value, 99, true);
        else if (key == "skins-wager")
            f.wager = numberText(key, value);
        else if (key == "skins-scheme") {
            // The scheme name is compared exactly, with no trimming or case folding, unlike the
            // Y/N values.
            if (value == "average")
                f.chooseAverage();
            else if (value == "carry")
                f.chooseCarry();
            else if (value == "none")
                f.average = f.carry = false;
            else
                throw UsageError{"skins-scheme: expected average, carry or none, got \"" + str(value) + "\""};
        } else if (key == "title") {
            f.title = str(value);
            titled = true;
        } else
            throw UsageError{"Unknown setting: " + str(key)};
    }
    // A failed save becomes a Refusal carrying the save's message.
    if (Status saved = f.save(s.ws); !saved) throw Refusal{saved.message};
    // The title box takes 32 characters.
    if (titled) s.noteCut("Title", utf8ToCp1252(f.title), SettingsForm::kTitleLength);
    return kExitOk;
}

const CliCommand kShow(
    "settings show", {}, show,
    "settings show\n      print every setting as KEY VALUE, as the settings screen would save it");
const CliCommand kSet(
    "settings set", {}, set,
    "settings set KEY VALUE [KEY VALUE ...]\n"
    "      change settings and save them as the settings screen does; keys:\n"
    "        calc-handicaps, canadian, allow-stats, show-tips   Y or N\n"
    "        quota-allowances   six values, double bogey first\n"
    "        hh-multiplier      the hidden-hole handicap multiplier\n"
    "        hidden-holes       six holes from 1 to 18, three front then three back (0 = none)\n"
    "        skins-wager        total wager (not positive = 0)\n"
    "        skins-scheme       average, carry or none\n"
    "        title              the club title shown on reports (32 characters)\n"
    "      a value that starts with '-' goes after a lone --",
    {}, 2 * kKeys, checkSet);

}  // namespace

}  // namespace teecard
