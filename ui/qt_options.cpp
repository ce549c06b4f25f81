// SPDX-License-Identifier: MIT
#include "ui/qt_options.h"

#include <QCommandLineParser>
#include <array>

namespace tallybird::ui {
namespace {

// Keeps one table of Qt's own option names, each marked with whether a value follows it, and reads
// it both to fill the parser and to answer the lookup by name, so the two agree.
struct QtOption {
  const char* name;
  bool takesValue;
};

// Those of QGuiApplication and QApplication, with the X11 names Qt takes on Linux.
constexpr std::array kQtOptions{
    QtOption{"platform", true},      QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true}, QtOption{"plugin", true},
    QtOption{"qmljsdebugger", true}, QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},   QtOption{"qwindowtitle", true},
    QtOption{"reverse", false},      QtOption{"session", true},
    QtOption{"display", true},       QtOption{"geometry", true},
    QtOption{"title", true},         QtOption{"icon", true},
    QtOption{"name", true},          QtOption{"style", true},
    QtOption{"stylesheet", true},    QtOption{"widgetcount", false},
    QtOption{"testability", false},
};

}  // namespace

void addQtOptions(QCommandLineParser& parser) {
  for (const QtOption& option : kQtOptions) {
    QCommandLineOption qtOption(QString::fromLatin1(option.name));
    // A value name is what makes the parser expect a value; without one the option is a plain
    // switch, as reverse is.
    if (option.takesValue) qtOption.setValueName(QStringLiteral("valor"));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
}

// False for a switch such as widgetcount as well as for a name that is not in the table.
bool isQtOptionWithValue(const QString& name) {
  for (const QtOption& option : kQtOptions) {
    if (option.takesValue && name == QLatin1String(option.name)) return true;
  }
  return false;
}

}  // namespace tallybird::ui
