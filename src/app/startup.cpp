#include "app/startup.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace teecard {

QString defaultDataFolder() {
    QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable()) return programFolder;
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return user;
}

namespace {

// A lock file is made and written within a moment; one that still says
// nothing after this long was left by a program that died in between.
constexpr qint64 kUnwrittenMs = 1000;
// How long a start waits for a lock that may be changing hands.
constexpr int kPatienceMs = 2500;
constexpr unsigned long kRetryMs = 50;

// QLockFile keeps an flock on the file it holds from the moment it makes
// it, so whether anyone holds that flock says whether the owner still runs,
// whatever the file says.
enum class Holder { Gone, Running, Nobody, Unknown };

// For a lock file we may not open: whether the kernel's lock table lists a
// lock on it. Only the inode number is compared, so a doubt counts as held.
Holder holderPerKernel(const struct stat& st) {
    std::ifstream table("/proc/locks");
    if (!table) return Holder::Unknown;
    const std::string inode = ":" + std::to_string(st.st_ino);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string field;
        while (fields >> field)
            if (field.size() > inode.size() &&
                field.compare(field.size() - inode.size(), inode.size(), inode) == 0)
                return Holder::Running;
    }
    return Holder::Nobody;
}

// The lock file opened and its flock tried; while it lives, a lock found
// free stays ours, so nobody else can take it over or remove it meanwhile.
class Probe {
public:
    explicit Probe(const QByteArray& name) {
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (m_fd < 0) {
            if (errno == ENOENT || ::stat(name.constData(), &m_st) != 0) {
                m_holder = errno == ENOENT ? Holder::Gone : Holder::Unknown;
                return;
            }
            m_holder = holderPerKernel(m_st);
            return;
        }
        if (::fstat(m_fd, &m_st) != 0) {
            m_holder = Holder::Unknown;
        } else if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_holder = Holder::Nobody;
        } else {
            m_holder =
                errno == EWOULDBLOCK ? Holder::Running : Holder::Unknown;  // no flocks on this file system
        }
    }
    ~Probe() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    Holder holder() const { return m_holder; }
    const struct stat& st() const { return m_st; }

private:
    int m_fd = -1;
    struct stat m_st {};
    Holder m_holder = Holder::Unknown;
};

qint64 ageMs(const struct stat& st) {
    using namespace std::chrono;
    const auto modified = system_clock::time_point(seconds(st.st_mtim.tv_sec)) +
                          duration_cast<system_clock::duration>(nanoseconds(st.st_mtim.tv_nsec));
    return duration_cast<milliseconds>(system_clock::now() - modified).count();
}

enum class Removal { Removed, Wait, Impossible };

// Removes a lock file whose owner is gone, once it is at least `minAgeMs`
// old (either way round: a clock may be off). Done under the same
// ".rmlock" guard as QLockFile's own removal of a dead owner's lock.
Removal removeAbandoned(const QString& path, qint64 minAgeMs) {
    QLockFile guard(path + QStringLiteral(".rmlock"));
    guard.setStaleLockTime(2000);  // a guard is held for a moment only
    if (!guard.tryLock(0))
        return guard.error() == QLockFile::LockFailedError ? Removal::Wait : Removal::Impossible;

    const QByteArray name = QFile::encodeName(path);
    Probe probe(name);
    if (probe.holder() == Holder::Gone) return Removal::Removed;
    if (probe.holder() == Holder::Running) return Removal::Wait;
    struct stat now {};
    // Replaced since it was opened: look at the new one.
    if (::stat(name.constData(), &now) != 0 || now.st_dev != probe.st().st_dev ||
        now.st_ino != probe.st().st_ino)
        return Removal::Removed;
    if (qAbs(ageMs(probe.st())) < minAgeMs) return Removal::Wait;
    if (::unlink(name.constData()) == 0 || errno == ENOENT) return Removal::Removed;
    return Removal::Impossible;
}

std::string alreadyActivatedElsewhere(const QString& host, const QString& path) {
    return std::string(kAlreadyActivated) + "\n\nThe data folder is in use by Teecard on another computer (" +
           host.toStdString() + ").\nIf Teecard no longer runs there, delete the lock file\n" +
           QDir::toNativeSeparators(path).toStdString() + "\nand start again.";
}

struct Attempt {
    enum { Locked, Refused, CannotHold } outcome;
    std::string message;
};

Attempt takeLock(QLockFile& lock) {
    const QString path = lock.fileName();
    QDeadlineTimer patience(kPatienceMs);
    for (;;) {
        // A dead owner's lock that names its process is taken over here.
        if (lock.tryLock(0)) return {Attempt::Locked, {}};
        if (lock.error() != QLockFile::LockFailedError) return {Attempt::CannotHold, {}};

        qint64 pid = 0;
        QString host, app;
        const bool readable = lock.getLockInfo(&pid, &host, &app);
        // Another computer's program holds no flock we could see.
        if (readable && !host.isEmpty() && host != QSysInfo::machineHostName())
            return {Attempt::Refused, alreadyActivatedElsewhere(host, path)};
        if (patience.hasExpired()) return {Attempt::Refused, kAlreadyActivated};

        const Holder holder = Probe(QFile::encodeName(path)).holder();
        if (holder == Holder::Gone) continue;
        // Where flocks do not work, QLockFile's check of the process decides.
        const bool held = holder == Holder::Running || (holder == Holder::Unknown && readable);
        if (held && readable) return {Attempt::Refused, kAlreadyActivated};
        if (!held) {
            // Nobody holds it: its owner is gone, or died while making it.
            const Removal removal = removeAbandoned(path, readable ? 0 : kUnwrittenMs);
            if (removal == Removal::Removed) continue;
            if (removal == Removal::Impossible) return {Attempt::CannotHold, {}};
        }
        // Otherwise it is being written, or removed by another start.
        QThread::msleep(kRetryMs);
    }
}

// A lock file left behind by a removal that was cut short.
void removeLeftoverGuard(const QString& path) {
    const QString guard = path + QStringLiteral(".rmlock");
    if (!QFileInfo::exists(guard)) return;
    const QByteArray name = QFile::encodeName(guard);
    Probe probe(name);
    if (probe.holder() == Holder::Nobody) ::unlink(name.constData());
}

QString runtimeLockPath(const QString& dataFolder) {
    // Without XDG_RUNTIME_DIR Qt would pick a folder under the temporary
    // folder anyway, and say so on stderr.
    QString folder = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                         ? QString()
                         : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QFileInfo data(dataFolder);
    QString key = data.canonicalFilePath();
    if (key.isEmpty()) key = data.absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("teecard-%1.lock").arg(QString::fromLatin1(hash)));
}

}  // namespace

InstanceLock::InstanceLock(const QString& dataFolder) : m_dataFolder(dataFolder) {}

Status InstanceLock::acquire() {
    const QString paths[] = {QDir(m_dataFolder).filePath(QStringLiteral(".teecard.lock")),
                             runtimeLockPath(m_dataFolder)};
    for (const QString& path : paths) {
        auto lock = std::make_unique<QLockFile>(path);
        // A program that never lets go of the lock is still running.
        lock->setStaleLockTime(0);
        Attempt attempt = takeLock(*lock);
        if (attempt.outcome == Attempt::Refused) return Status::failure(attempt.message);
        if (attempt.outcome == Attempt::Locked) {
            removeLeftoverGuard(path);
            m_lock = std::move(lock);
            return Status::success();
        }
    }
    // Nowhere to hold a lock: working unlocked beats not working at all.
    return Status::success();
}

}  // namespace teecard
