// report: the results selection's "&Continue" without its windows.

#include <QString>
#include <optional>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/data/export_file.hpp"
#include "core/results/report_render.hpp"
#include "core/results/report_title.hpp"
#include "core/results/reports.hpp"
#include "core/results/selection.hpp"
#include "paint/report_painter.hpp"

namespace teecard {

namespace {

// What --to asks for: the display grid as text, the printed pages as text,
// the grid as CSV or HTML, or the printed pages as a PDF.
enum class Rendering { Screen = 1, Print, Csv, Html, Pdf };
const QStringList kRenderings{"screen", "print", "csv", "html", "pdf"};

QStringList wordsOf(std::span<const ChoiceText> choices) {
    QStringList words;
    for (const ChoiceText& c : choices) words << QString::fromLatin1(c.word);
    return words;
}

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

// The selection as the results selection screen makes it from the same rows.
ResultsSelection selection(const CliArgs& args) {
    if (!args.isSet("format")) throw UsageError{"report needs --format"};
    ResultsSelection sel;
    ResultsSelectionModel model(sel);
    model.reset();
    const auto competition =
        static_cast<std::int16_t>(choice(args, "format", wordsOf(competitionChoices()), 1));
    const auto sort = static_cast<std::int16_t>(choice(args, "sort", wordsOf(sortChoices()), 1));
    const auto group = static_cast<std::int16_t>(choice(args, "group", wordsOf(groupChoices()), 1));
    model.choose(Competition{competition}, Sort{sort}, Grouping{group});
    return sel;
}

Rendering rendering(const CliArgs& args) {
    return static_cast<Rendering>(choice(args, "to", kRenderings, static_cast<int>(Rendering::Screen)));
}

void checkReport(const CliArgs& args) {
    const ResultsSelection sel = selection(args);
    const Rendering to = rendering(args);
    if (to == Rendering::Pdf && !args.isSet("output")) throw UsageError{"--to pdf needs --output PATH"};
    if (args.isSet("output")) {
        if (args.value("output").isEmpty()) throw UsageError{"--output needs a path"};
        if (const std::optional<std::string> own =
                dataFileAt(std::filesystem::u8path(str(args.value("output"))),
                           std::filesystem::u8path(str(args.dataFolder()))))
            throw UsageError{"--output: " + dataFileRefusal(*own)};
    }
    if (reportFor(sel) == ReportKind::None)
        throw Refusal{"No report for " + str(args.value("format")) + " with --group " +
                      str(args.value("group"))};
}

// The report as --to renders it: text for a terminal or a file, or the PDF.
Result<std::string> rendered(Rendering to, Session& s, const ReportOutput& output) {
    switch (to) {
        case Rendering::Screen:
            return gridText(output.grid);
        case Rendering::Print:
            return printedText(output.printed);
        case Rendering::Csv:
            return gridCsv(output.grid);
        case Rendering::Html:
            return gridHtml(output.grid, shownText(reptitle(s.ws.settings())), dateText10(output.date));
        case Rendering::Pdf:
            return reportPdf(output.printed, QString::fromStdString(documentTitle(
                                                 s.ws.settings(), s.ws.results(), output.date)));
    }
    return Status::failure("unknown rendering");
}

int report(Session& s, const CliArgs& args, std::ostream& out) {
    s.openCompetition(args.value("competition"));
    s.ws.results() = selection(args);
    for (const std::string& warning : reportWarnings(s.ws.results(), s.ws.settings()))
        s.dialogs.warn(warning);
    const Rendering to = rendering(args);
    ReportOutput output;
    output.target =
        to == Rendering::Print || to == Rendering::Pdf ? OutputTarget::Printer : OutputTarget::Display;
    output.date = today();
    Failures failures;
    failures.add(runReport(s.ws, output));
    if (output.produced) {
        Result<std::string> text = rendered(to, s, output);
        if (!text) {
            failures.add(text.status());
        } else if (!args.isSet("output")) {
            // What the window would show: the figures just worked out, stored or not.
            out << *text;
        } else if (!failures.empty()) {
            // A file beside results the files do not hold would be half true: the old one stays.
            failures.add(
                Status::failure(str(args.value("output")) + " not written: the results could not be stored"));
        } else {
            failures.add(writeExport(std::filesystem::u8path(str(args.value("output"))), *text));
        }
    }
    if (!failures.empty()) return refused(s, failures);
    return kExitOk;
}

// The words come from the selection's rows, so the help cannot fall behind them.
QString usage() {
    const QChar bar('|');
    return "report --competition F --format " + wordsOf(competitionChoices()).join(bar) +
           "\n"
           "        [--sort " +
           wordsOf(sortChoices()).join(bar) + "] [--group " + wordsOf(groupChoices()).join(bar) +
           "]\n"
           "        [--to " +
           kRenderings.join(bar) +
           "] [--output PATH]\n"
           "      the results of the competition, as the results selection's Continue gives them:\n"
           "      screen = the display grid as text, print = the printed pages as text,\n"
           "      pdf = the printed pages (needs --output); sort and group default to gross and individual";
}

const CliCommand kReport("report", {"competition", "format", "sort", "group", "to", "output"}, report,
                         usage(), {}, 0, checkReport);

}  // namespace

}  // namespace teecard
