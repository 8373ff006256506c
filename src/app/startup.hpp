#pragma once
// Start-up steps shared by the desktop program and the command-line
// companion: where the data lives, and the single-instance lock.

#include <QLockFile>
#include <QString>
#include <memory>

namespace teecard {

inline constexpr const char* kProgramName = "Teecard";
inline constexpr const char* kAlreadyActivated = "Program Already Activated!";

// The data folder: the program's own folder when it can be written (a
// build folder or a copied folder); an installed program whose folder is
// read-only keeps its data in the user's data folder instead.
QString defaultDataFolder();

// Held while a program works on a data folder; a second one is refused.
class InstanceLock {
public:
    explicit InstanceLock(const QString& dataFolder);
    // False only when another running program holds the folder. A folder
    // where no lock can be made (read-only) is not refused for that.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace teecard
