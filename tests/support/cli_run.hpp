#pragma once
// Runs the built teecard-cli as a script would, for the command-line tests
// and the GUI/CLI parity tests.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

struct CliRun {
    int code = -1;  // -1: did not finish or crashed
    std::string out, err;
};

// Waits for a started process and collects what it said.
inline CliRun finished(QProcess& p) {
    CliRun r;
    if (!p.waitForFinished(20000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// `env`: variables set for this run on top of the test's own.
inline CliRun cli(const QStringList& args,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TEECARD_CLI), args);
    return finished(p);
}

inline QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Runs it over the data folder `dir`.
inline CliRun cliIn(const std::filesystem::path& dir, const QStringList& args) {
    return cli(QStringList{"--data-folder", q(dir)} + args);
}

inline QStringList filesIn(const std::filesystem::path& dir) {
    return QDir(q(dir)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
