// teecard: the desktop program.

#include <QApplication>
#include <QDir>

#include "app/startup.hpp"
#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/widgets/help_viewer.hpp"
#include "gui/widgets/qt_dialogs.hpp"
#include "gui/widgets/text.hpp"

using namespace teecard;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setOrganizationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationVersion(QStringLiteral(TEECARD_VERSION));
    // The desktop entry's name, so the desktop shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("teecard"));
    fileio::faultsFromEnvironment();

    // Unattended runs (scripts, tests) answer every message on stderr.
    QtDialogs boxes;
    StderrDialogs unattended;
    Dialogs& dialogs = qEnvironmentVariableIntValue("TEECARD_UNATTENDED") == 1
                           ? static_cast<Dialogs&>(unattended)
                           : static_cast<Dialogs&>(boxes);

    QString folder = defaultDataFolder();
    InstanceLock lock(folder);
    Status locked = lock.acquire();
    if (!locked) {
        dialogs.message(locked.message, Dialogs::Icon::Warning, Dialogs::Buttons::Ok, kProgramName);
        return 1;
    }

    Workspace ws;
    // A file that cannot be opened shows as an empty one, and the user is
    // told which. One that cannot be read (or a change whose journal cannot
    // be read) stops the program: going on would work on what is not there.
    if (Status opened = ws.openfiles(ss(QDir::toNativeSeparators(folder))); !opened) {
        dialogs.failure(opened.message);
        if (opened.isReadFailure()) return 1;
    }

    HelpViewer help(helpCollectionFile(QApplication::applicationDirPath()), dialogs);
    AppContext ctx(ws, dialogs, help, [] { QCoreApplication::quit(); });
    MainWindow scor(ctx);
    ctx.mainWindow = &scor;
    scor.screen().centerform();
    scor.show();
    scor.activate();
    return app.exec();
}
