#pragma once
// Start-up steps shared by the desktop program and the command-line
// companion: where the data lives, and the single-instance lock.

#include <QLockFile>
#include <QString>
#include <memory>

#include "core/data/status.hpp"

namespace teecard {

inline constexpr const char* kProgramName = "Teecard";
inline constexpr const char* kAlreadyActivated = "Program Already Activated!";

// The data folder: the program's own folder when it can be written (a
// build folder or a copied folder); an installed program whose folder is
// read-only keeps its data in the user's data folder instead.
QString defaultDataFolder();

// Held while a program works on a data folder; a second one is refused.
// The lock is ".teecard.lock" in the data folder; a folder that cannot hold
// it (read-only) is locked in the user's runtime folder instead, under a
// name made from the folder's path.
class InstanceLock {
public:
    explicit InstanceLock(const QString& dataFolder);
    // Fails only while another running program holds the folder; the
    // message starts with "Program Already Activated!". A lock left by a
    // program that is gone is taken over, whatever the file holds.
    Status acquire();

private:
    QString m_dataFolder;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace teecard
