// Opens the help start page as the program in the folder given would, and
// says where its help came from: exit 0 when a page with text shows.

#include <QApplication>
#include <QTextBrowser>
#include <cstdio>

#include "core/models/dialogs.hpp"
#include "gui/widgets/help_viewer.hpp"

using namespace teecard;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: install_help_probe PROGRAM_FOLDER\n");
        return 2;
    }
    const QString collection = helpCollectionFile(QString::fromLocal8Bit(argv[1]));
    std::printf("%s\n", qPrintable(collection));
    ScriptedDialogs dialogs;
    HelpViewer help(collection, dialogs);
    if (!help.showStartPage()) return 1;
    auto* browser = help.window()->findChild<QTextBrowser*>("helpBrowser");
    return browser && !browser->toPlainText().trimmed().isEmpty() ? 0 : 1;
}
