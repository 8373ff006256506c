#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>

#include "core/data/status.hpp"

namespace teecard {

// What the program's start-up step gives every command: the data folder
// when none is given, and the single-instance lock on a folder, held until
// the command has ended.
struct CliStartUp {
    std::function<QString()> defaultFolder;
    std::function<Status(const QString& folder)> lockFolder;
};

// Runs one command line of teecard-cli (arguments without the program name
// at index 0 included); returns the exit code: 0 done, 1 refused or failed,
// 2 usage error.
int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err, const CliStartUp& startUp);

}  // namespace teecard
