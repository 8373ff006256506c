// The single-instance lock as a user meets it: the real teecard-cli started
// on a data folder holding whatever lock file a killed program, another
// computer or a running program left there.

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/startup.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"

using teecard::InstanceLock;

namespace {

QByteArray readAll(const QString& path) { return QByteArray::fromStdString(fileBytes(path.toStdString())); }

// An age of 0 keeps the current modification time; otherwise the time is set back, so 60 makes the
// lock look a minute old. A short write returns false.
bool writeFile(const QString& path, const QByteArray& bytes, int ageSeconds) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return false;
    return ageSeconds == 0 || f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                            QFileDevice::FileModificationTime);
}

// A process number no process can have: the kernel hands out only smaller ones.
QByteArray deadPid() {
    QByteArray max = readAll(QStringLiteral("/proc/sys/kernel/pid_max")).trimmed();
    return max.isEmpty() ? QByteArray("4194304") : max;
}

QByteArray thisHost() { return QSysInfo::machineHostName().toUtf8(); }

// With a user given, the CLI runs through setpriv under that user and group, with supplementary
// groups cleared.
CliRun status(const QString& folder, const QString& asUser = {}) {
    if (asUser.isEmpty()) return cli({QStringLiteral("--data-folder"), folder, QStringLiteral("status")});
    QProcess p;
    p.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=") + asUser, QStringLiteral("--regid=") + asUser,
             QStringLiteral("--clear-groups"), QStringLiteral(TEECARD_CLI), QStringLiteral("--data-folder"),
             folder, QStringLiteral("status")});
    return finished(p);
}

QStringList entries(const QString& folder) { return filesIn(folder.toStdString()); }

}  // namespace

class StartupLockTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void leftLockIsTakenOverOrRefused_data();
    void leftLockIsTakenOverOrRefused();
    void lockTheUserMayNotReadIsTakenOver();
    void runningProgramIsRefused();
    void readOnlyFolderIsLockedInTheRuntimeFolder();

private:
    // The lock file sits directly in the data folder.
    QString lockPath() const { return m_dir->filePath(QStringLiteral(".teecard.lock")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// init runs before each test function, so every test and every data row starts in a fresh, empty
// folder.
void StartupLockTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void StartupLockTest::leftLockIsTakenOverOrRefused_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("refused");
    const QByteArray dead = deadPid();
    // A kill while the lock file is being made leaves it empty.
    QTest::newRow("empty") << QByteArray() << 60 << false;
    QTest::newRow("empty, just made") << QByteArray() << 0 << false;
    // The explicit length keeps the embedded NUL byte in the data.
    QTest::newRow("garbage") << QByteArray("\x01\xff\x00zz\n\n", 7) << 60 << false;
    QTest::newRow("zero process") << QByteArray("0\nteecard\n") << 60 << false;
    QTest::newRow("dead process") << dead + "\nteecard-cli\n" + thisHost() + "\n" << 0 << false;
    QTest::newRow("dead process, no host") << dead + "\n" << 0 << false;
    // Only this row is expected to be refused: its lock names a different host.
    QTest::newRow("another computer") << dead + "\nteecard\nclubhouse-pc\n" << 0 << true;
}

void StartupLockTest::leftLockIsTakenOverOrRefused() {
    QFETCH(QByteArray, contents);
    QFETCH(int, ageSeconds);
    QFETCH(bool, refused);
    // The first run creates the data files, so the lock written next sits in a ready folder.
    QCOMPARE(status(m_dir->path()).code, 0);  // the data files
    QVERIFY(writeFile(lockPath(), contents, ageSeconds));

    CliRun r = status(m_dir->path());
    if (!refused) {
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, std::string());
        // Released as usual, with nothing else left behind.
        QCOMPARE(entries(m_dir->path()), QStringList({"Courses.fpl", "Settings.fpl"}));
        return;
    }
    QCOMPARE(r.code, 1);
    const QString err = QString::fromStdString(r.err);
    QVERIFY2(err.startsWith(QLatin1String("Program Already Activated!\n")), qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("clubhouse-pc")), qPrintable(err));
    QVERIFY2(err.contains(lockPath()), qPrintable(err));
    // A refused start leaves the other computer's lock byte for byte as it was.
    QCOMPARE(readAll(lockPath()), contents);
}

void StartupLockTest::lockTheUserMayNotReadIsTakenOver() {
    // Root reads every file: let an ordinary user meet the unreadable lock.
    QString asUser;
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("setpriv is needed as root");
        // With 0x7777 every permission flag is set, so the ordinary user can make and remove files
        // in the folder.
        asUser = QStringLiteral("65534");
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    }
    QCOMPARE(status(m_dir->path(), asUser).code, 0);
    QVERIFY(writeFile(lockPath(), "garbage\n", 60));
    // No permission bits at all, so the ordinary user cannot read the lock.
    QVERIFY(QFile::setPermissions(lockPath(), QFileDevice::Permissions()));

    CliRun r = status(m_dir->path(), asUser);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, std::string());
    QVERIFY(!QFileInfo::exists(lockPath()));
}

void StartupLockTest::runningProgramIsRefused() {
    QCOMPARE(status(m_dir->path()).code, 0);
    // Held in an optional so that reset() releases the lock in the middle of the test.
    std::optional<InstanceLock> running(std::in_place, m_dir->path());
    QVERIFY(bool(running->acquire()));
    const QByteArray held = readAll(lockPath());
    // The lock's first line is the holder's process number.
    QVERIFY(held.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));

    CliRun r = status(m_dir->path());
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, std::string("Program Already Activated!\n"));
    // The refused run leaves the running program's lock untouched.
    QCOMPARE(readAll(lockPath()), held);

    running.reset();
    // Once released, the next start succeeds.
    QCOMPARE(status(m_dir->path()).code, 0);
}

void StartupLockTest::readOnlyFolderIsLockedInTheRuntimeFolder() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The guard puts the caller's runtime folder setting back however the test ends.
    auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });

    QCOMPARE(status(m_dir->path()).code, 0);
    // A lock its owner left before the folder became read-only stays there.
    const QByteArray left = deadPid() + "\nteecard\n" + thisHost() + "\n";
    QVERIFY(writeFile(lockPath(), left, 0));

    // Read-only for whoever runs the test; root needs the immutable flag.
    const QString folder = m_dir->path();
    // The probe tells whether a file can still be made in the folder, and removes it if so.
    auto writable = [&] {
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        bool made = probe.open(QIODevice::WriteOnly);
        if (made) probe.remove();
        return made;
    };
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Restores owner write permission and clears the immutable flag whatever happens; without root
    // the chattr call simply fails.
    auto restoreFolder = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Still writable means root, which ignores permissions; the immutable flag is tried then, and
    // the test skips if even that fails.
    if (writable()) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    if (writable()) QSKIP("cannot make a folder read-only here");

    CliRun alone = status(folder);
    QCOMPARE(alone.code, 0);
    QCOMPARE(alone.err, std::string());

    std::optional<InstanceLock> running(std::in_place, folder);
    QVERIFY(bool(running->acquire()));
    QStringList held = entries(runtime.path());
    // The lock goes to the runtime folder instead, as a single file named teecard-….lock.
    QCOMPARE(held.size(), 1);
    QVERIFY2(held[0].startsWith(QLatin1String("teecard-")) && held[0].endsWith(QLatin1String(".lock")),
             qPrintable(held[0]));

    CliRun second = status(folder);
    QCOMPARE(second.code, 1);
    QCOMPARE(second.err, std::string("Program Already Activated!\n"));

    running.reset();
    // Releasing removes the runtime lock, while the lock left in the read-only folder stays as it
    // was.
    QCOMPARE(entries(runtime.path()), QStringList());
    QCOMPARE(status(folder).code, 0);
    QCOMPARE(entries(folder), QStringList({".teecard.lock", "Courses.fpl", "Settings.fpl"}));
    QCOMPARE(readAll(lockPath()), left);
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(StartupLockTest)
#include "startup_lock_test.moc"
