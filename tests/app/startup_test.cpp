// Runs the real desktop program from a folder of its own, as a user starts it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/file_bytes.hpp"

// Each test works in its own temporary folder holding a copy of the built program, so the data
// files the program writes beside itself land there. m_first is the one instance a test starts;
// cleanup stops it.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartMakesTheDataFiles();
    void secondInstanceIsRefusedAndTouchesNothing();
    void blankTipsFlagIsRewrittenAsY();

private:
    bool startProgram();
    QByteArray settings() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QProcess m_first;
};

// Runs before every test: a new folder per test means no test sees another's files. A failed
// QVERIFY here skips the test.
void StartupTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath("teecard");
    QVERIFY(QFile::copy(QStringLiteral(TEECARD_PROGRAM), m_program));
}

// Stops an instance a test left running, waiting at most 5 s, so the temporary folder can be
// removed afterwards.
void StartupTest::cleanup() {
    if (m_first.state() != QProcess::NotRunning) {
        m_first.terminate();
        m_first.waitForFinished(5000);
    }
}

// Returns false if the process is not up within 5 s. Otherwise it polls for up to 10 s until
// Settings.fpl is 511 bytes long. The program's error output is forwarded to the test's own
// stderr.
bool StartupTest::startProgram() {
    m_first.setProgram(m_program);
    m_first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_first.start();
    if (!m_first.waitForStarted(5000)) return false;
    // Up once its settings file holds its record.
    return QTest::qWaitFor([this] { return settings().size() == 511; }, 10000);
}

// Reads the whole file again on each call, so the polling in startProgram sees each new write.
QByteArray StartupTest::settings() const {
    return QByteArray::fromStdString(fileBytes(m_dir->filePath("Settings.fpl").toStdString()));
}

void StartupTest::firstStartMakesTheDataFiles() {
    QVERIFY(startProgram());
    QByteArray s = settings();
    QCOMPARE(s.size(), 511);
    // Every byte of a fresh record is zero except offset 315, which must be 'Y'.
    for (int i = 0; i < s.size(); ++i) QCOMPARE(int(s[i]), i == 315 ? int('Y') : 0);
    QFileInfo courses(m_dir->filePath("Courses.fpl"));
    QVERIFY(courses.exists());
    QCOMPARE(courses.size(), 0);
}

void StartupTest::secondInstanceIsRefusedAndTouchesNothing() {
    QVERIFY(startProgram());
    // Start-up makes Courses.fpl last; once it is there the first one writes
    // nothing more until someone works in it.
    QVERIFY(QTest::qWaitFor([this] { return QFileInfo::exists(m_dir->filePath("Courses.fpl")); }, 10000));
    // Snapshot of every file, hidden ones too, sorted by name. Each entry holds the file's size
    // and its modification time to the millisecond, so any new, deleted or rewritten file changes
    // the list.
    QDir dir(m_dir->path());
    auto stock = [&] {
        QStringList out;
        for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            out << fi.fileName() + " " + QString::number(fi.size()) + " " +
                       fi.lastModified().toString(Qt::ISODateWithMs);
        return out;
    };
    QStringList before = stock();
    QByteArray settingsBefore = settings();

    // The variable is set only in the second instance's environment. The first instance was
    // started with the test's own environment.
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TEECARD_UNATTENDED", "1");
    second.setProcessEnvironment(env);
    second.start(m_program, {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY2(second.readAllStandardError().contains("Teecard: Program Already Activated!"), "no message");
    QCOMPARE(stock(), before);
    QCOMPARE(settings(), settingsBefore);
    // The refused second start must not have stopped the first instance.
    QCOMPARE(m_first.state(), QProcess::Running);
}

void StartupTest::blankTipsFlagIsRewrittenAsY() {
    // Any byte other than 0 or 'Y' works as filler. If the program kept only offset 315, the later
    // comparison would fail on every filler byte.
    QByteArray rec(511, '\x07');
    rec[315] = ' ';
    {
        QFile f(m_dir->filePath("Settings.fpl"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rec);
    }
    m_first.setProgram(m_program);
    m_first.start();
    QVERIFY(m_first.waitForStarted(5000));
    // Waits for both conditions together, because a file of the right size may not yet hold the
    // rewritten byte.
    QVERIFY(QTest::qWaitFor([this] { return settings().size() == 511 && settings().at(315) == 'Y'; }, 10000));
    rec[315] = 'Y';
    // Only offset 315 may change: the other 510 filler bytes must come back exactly as written.
    QCOMPARE(settings(), rec);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
