// teecard-cli: the command-line companion over the same core and files.

#include <QCoreApplication>
#include <iostream>

#include "app/cli.hpp"
#include "app/startup.hpp"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(teecard::kProgramName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(teecard::kProgramName));
    return teecard::runCli(QCoreApplication::arguments(), std::cout, std::cerr);
}
