// teecard-cli: the command-line companion over the same core and files.

#include <QCoreApplication>
#include <iostream>

#include "app/cli.hpp"
#include "app/startup.hpp"
#include "data/file_io.hpp"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(teecard::kProgramName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(teecard::kProgramName));
    teecard::fileio::faultsFromEnvironment();
    int code = teecard::runCli(QCoreApplication::arguments(), std::cout, std::cerr);
    // Output that never arrived is no success either.
    std::cout.flush();
    if (!std::cout && code == 0) {
        std::cerr << "Cannot write the output\n";
        code = 1;
    }
    return code;
}
