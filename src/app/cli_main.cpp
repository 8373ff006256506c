// teecard-cli: the command-line companion over the same core and files.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "app/startup.hpp"
#include "cli/cli.hpp"
#include "core/data/file_io.hpp"

namespace {

// Drawing PDF pages needs fonts, hence a GUI application; every other
// command starts without one.
bool drawsPages(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--to=pdf") == 0) return true;
        if (std::strcmp(argv[i], "--to") == 0 && i + 1 < argc && std::strcmp(argv[i + 1], "pdf") == 0)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app;
    if (drawsPages(argc, argv)) {
        // No display is needed to draw a PDF; the offscreen platform's
        // notes about the desktop it lacks are no business of a script.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
        });
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QString::fromLatin1(teecard::kProgramName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(teecard::kProgramName));
    teecard::fileio::faultsFromEnvironment();
    // The lock lives until the program ends, as the desktop program's does.
    std::optional<teecard::InstanceLock> lock;
    const teecard::CliStartUp startUp{teecard::defaultDataFolder, [&lock](const QString& folder) {
                                          lock.emplace(folder);
                                          return lock->acquire();
                                      }};
    int code = teecard::runCli(QCoreApplication::arguments(), std::cout, std::cerr, startUp);
    // Output that never arrived is no success either.
    std::cout.flush();
    if (!std::cout && code == 0) {
        std::cerr << "Cannot write the output\n";
        code = 1;
    }
    return code;
}
