#include "app/startup.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace teecard {

QString defaultDataFolder() {
    QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable()) return programFolder;
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return user;
}

InstanceLock::InstanceLock(const QString& dataFolder)
    : m_lock(std::make_unique<QLockFile>(QDir(dataFolder).filePath(QStringLiteral(".teecard.lock")))) {
    // A program that never lets go of the lock is still running; a lock left
    // by one that died is taken over (QLockFile checks the process).
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    if (m_lock->tryLock(0)) return true;
    return m_lock->error() != QLockFile::LockFailedError;
}

}  // namespace teecard
