#pragma once
// Runs the built teecard-cli as a script would, for the tests here.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

struct CliRun {
    int code = -1;  // -1: did not finish or crashed
    std::string out, err;
};

inline CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TEECARD_CLI), args);
    CliRun r;
    if (!p.waitForFinished(20000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

inline QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

inline QStringList filesIn(const std::filesystem::path& dir) {
    return QDir(q(dir)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
