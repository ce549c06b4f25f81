// Running a command-line tool from a test.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <optional>

namespace tallybird::testing {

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
