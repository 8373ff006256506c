// report: the results selection's "&Continue" without its windows.

#include <QString>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/data/safe_file.hpp"
#include "core/results/report_render.hpp"
#include "core/results/report_title.hpp"
#include "core/results/reports.hpp"
#include "paint/report_painter.hpp"

namespace teecard {

namespace {

const QStringList kFormats{"standard", "callaway", "skins", "quota", "hidden", "bestball", "match"};
const QStringList kSorts{"gross", "net"};
const QStringList kGroups{"individual", "totals", "within", "season"};
const QStringList kTargets{"screen", "print", "csv", "html", "pdf"};

// The 1-based place of the option's value in `words`; `fallback` when the
// option is not given.
int choice(const CliArgs& args, const QString& name, const QStringList& words, int fallback) {
    if (!args.isSet(name)) return fallback;
    const int i = static_cast<int>(words.indexOf(args.value(name).trimmed().toLower()));
    if (i < 0)
        throw UsageError{"--" + str(name) + ": expected " + str(words.join(", ")) + ", got \"" +
                         str(args.value(name)) + "\""};
    return i + 1;
}

ResultsSelection selection(const CliArgs& args) {
    if (!args.isSet("format")) throw UsageError{"report needs --format"};
    ResultsSelection sel;
    sel.CompetitionType = static_cast<std::int16_t>(choice(args, "format", kFormats, 1));
    sel.SortMethod = static_cast<std::int16_t>(choice(args, "sort", kSorts, 1));
    sel.GroupMethod = static_cast<std::int16_t>(choice(args, "group", kGroups, 1));
    // Best Ball always gives its group totals, as the selection screen shows.
    if (sel.CompetitionType == 6) sel.GroupMethod = 2;
    return sel;
}

void checkReport(const CliArgs& args) {
    const ResultsSelection sel = selection(args);
    const int target = choice(args, "to", kTargets, 1);
    if (target == 5 && !args.isSet("output")) throw UsageError{"--to pdf needs --output PATH"};
    if (args.isSet("output") && args.value("output").isEmpty()) throw UsageError{"--output needs a path"};
    const ReportKind kind = reportFor(sel);
    if (kind == ReportKind::None)
        throw Refusal{"No report for " + str(args.value("format")) + " with --group " +
                      str(args.value("group"))};
    if (!reportAvailable(kind)) throw Refusal{"This report is not available in this version"};
}

void deliver(const CliArgs& args, const std::string& text, std::ostream& out) {
    if (!args.isSet("output")) {
        out << text;
        return;
    }
    const std::string path = str(args.value("output"));
    if (Status s = writeFileAtomically(std::filesystem::u8path(path), text); !s) throw Refusal{s.message};
}

int report(Session& s, const CliArgs& args, std::ostream& out) {
    s.openCompetition(args.value("competition"));
    s.ws.results() = selection(args);
    const int target = choice(args, "to", kTargets, 1);
    ReportOutput output;
    output.target = target == 2 || target == 5 ? OutputTarget::Printer : OutputTarget::Display;
    output.date = today();
    const Status written = runReport(s.ws, output);
    // What was produced still goes out; a file that could not be written
    // fails the command afterwards.
    if (output.produced) {
        switch (target) {
            case 1:
                deliver(args, gridText(output.grid), out);
                break;
            case 2:
                deliver(args, printedText(output.printed), out);
                break;
            case 3:
                deliver(args, gridCsv(output.grid), out);
                break;
            case 4:
                deliver(
                    args,
                    gridHtml(output.grid, cp1252ToUtf8(reptitle(s.ws.settings())), dateText10(output.date)),
                    out);
                break;
            case 5:
                if (Status pdf =
                        writeReportPdf(args.value("output"), output.printed,
                                       QString::fromStdString(cp1252ToUtf8(reptitle(s.ws.settings()))));
                    !pdf)
                    throw Refusal{pdf.message};
                break;
        }
    }
    if (!written) throw Refusal{written.message};
    return kExitOk;
}

const CliCommand kReport(
    "report", {"competition", "format", "sort", "group", "to", "output"}, report,
    "report --competition F --format standard|callaway|skins|quota|hidden|bestball|match\n"
    "        [--sort gross|net] [--group individual|totals|within|season]\n"
    "        [--to screen|print|csv|html|pdf] [--output PATH]\n"
    "      the results of the competition, as the results selection's Continue gives them:\n"
    "      screen = the display grid as text, print = the printed pages as text,\n"
    "      pdf = the printed pages (needs --output); sort and group default to gross and individual",
    {}, 0, checkReport);

}  // namespace

}  // namespace teecard
