// SPDX-License-Identifier: MIT
#include "ui/application_start.h"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "toolkit/texts.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

constexpr int kNoWindowSystem = 1;  // exit status

// A message Qt gave while starting, kept until the start is known to have worked. The
// context's texts are Qt's own literals, which outlive the start.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QList<HeldMessage>& heldMessages() {
  static QList<HeldMessage> held;
  return held;
}

// Qt ends a start without a window system with a fatal message: the user gets one line of
// ours instead, and none of the English ones before it.
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(toolkit::tr(texts::kNoDesktop).toLocal8Bit().constData(), stderr);
    std::_Exit(kNoWindowSystem);
  }
  heldMessages().append(
      {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(holdWhileStarting);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const HeldMessage& held : std::exchange(heldMessages(), {})) {
    const QMessageLogContext context(held.file, held.line, held.function, held.category);
    qt_message_output(held.type, context, held.text);
  }
  return app;
}

}  // namespace tallybird::ui
