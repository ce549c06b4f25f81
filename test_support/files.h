// SPDX-License-Identifier: MIT
// What the files tests share: a folder of the test's own for the files it writes, and running a
// command-line tool.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace tallybird::testing {

// A folder made for one test, removed with it.
class TestFolder {
 public:
  QString path() const { return dir_.path(); }
  // The path of `name` in the folder.
  QString pathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // Writes the file `name` holding `bytes`; its path, or an empty path when it was not written.
  QString file(const QString& name, QByteArrayView bytes) const {
    QFile f(pathOf(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), bytes.size()) != bytes.size()) {
      return {};
    }
    return f.fileName();
  }

 private:
  QTemporaryDir dir_;
};

constexpr int kToolMs = 20000;  // ms a tool may take

// Runs `tool` with `args`; its standard output, or nothing when it fails or takes too long.
inline std::optional<QByteArray> runTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  if (!process.waitForFinished(kToolMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    process.kill();
    process.waitForFinished();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

}  // namespace tallybird::testing
