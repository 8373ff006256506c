#pragma once

#include <QStringList>
#include <iosfwd>

namespace teecard {

// Runs one command line of teecard-cli (arguments without the program name
// at index 0 included); returns the exit code: 0 done, 1 refused or failed,
// 2 usage error.
int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace teecard
