// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>

#include "files/count_files.h"
#include "ui/qt_text_locale.h"
#include "ui/version_info.h"

namespace tallybird::ui {
namespace {

// Turns the program's arguments into a CommandLine value and writes its texts to the terminal.
// readCommandLine registers the rows of kTerminalOptions with Qt's parser; the first row found set
// supplies the whole answer through its function, and otherwise the positional arguments become
// the files of the first window. The answering functions only fill in texts and an exit code, and
// report does the writing.
constexpr int kUsageError = 1;  // exit status
constexpr int kUnreadable = 1;  // exit status: a file to count could not be read

const QString kFilesName = QStringLiteral("archivo...");
const QString kFilesHelp =
    QStringLiteral("Archivos de texto para la página de la primera ventana.");
const QString kHelpIntro = QStringLiteral(
    "Uso: tallybird [opciones] [archivo...]\n"
    "     tallybird --contar [archivo...]\n"
    "Tallybird, un editor de texto que cuenta lo que escribe.\n"
    "Los archivos nombrados se cargan en orden en la página de la primera ventana, como\n"
    "si se soltaran sobre ella; un archivo que no se puede leer se omite.\n");
const QString kHelpCount = QStringLiteral(
    "Con --contar, cada archivo da un renglón con sus caracteres, letras, números,\n"
    "espacios, palabras y renglones, separados por tabuladores, y su nombre; con varios,\n"
    "un renglón «total» al final. Sin archivos cuenta la entrada estándar.\n");
const QString kHelpSaveFolder = QStringLiteral(
    "Las páginas se guardan en la carpeta del programa cuando el usuario puede crear\n"
    "archivos en ella; si no, en la carpeta «Tallybird» de su carpeta de documentos, que\n"
    "se crea al guardar la primera página.\n");

// Declared ahead because the table below holds the addresses of these functions, while helpAnswer
// itself walks the table.
CommandLine helpAnswer(const QCommandLineParser& parser);
CommandLine versionAnswer(const QCommandLineParser& parser);
CommandLine countAnswer(const QCommandLineParser& parser);

// An option that answers in the terminal and ends the program, without a window.
struct TerminalOption {
  const char* shortName;  // empty for none
  const char* longName;
  const char* description;
  CommandLine (*answer)(const QCommandLineParser& parser);
};

const std::array kTerminalOptions{
    TerminalOption{"h", "help", "Muestra esta ayuda y termina.", helpAnswer},
    TerminalOption{"v", "version", "Muestra la versión y termina.", versionAnswer},
    TerminalOption{"", "contar", "Cuenta cada archivo (- es la entrada estándar) y termina.",
                   countAnswer},
};

QStringList namesOf(const TerminalOption& option) {
  QStringList names;
  // QCommandLineOption does not accept an empty name, so "contar" gets a list of one name instead
  // of two.
  if (*option.shortName != '\0') names << QString::fromUtf8(option.shortName);
  return names << QString::fromUtf8(option.longName);
}

// An option's name as it is typed: "-h", "--help".
QString dashed(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "-h, --help" as the help lists it.
QString shownNames(const TerminalOption& option) {
  QStringList shown;
  for (const QString& name : namesOf(option)) shown << dashed(name);
  return shown.join(QStringLiteral(", "));
}

CommandLine helpAnswer(const QCommandLineParser&) {
  // Starting from the argument's name lets both lists of the help share one column. The longest
  // entry is "-v, --version" with 13 characters, so row pads each name to 15.
  qsizetype width = kFilesName.size();
  for (const TerminalOption& option : kTerminalOptions) {
    width = std::max(width, shownNames(option).size());
  }
  const auto row = [width](const QString& names, const QString& description) {
    return QStringLiteral("  ") + names.leftJustified(width + 2) + description + u'\n';
  };
  QString text = kHelpIntro + QStringLiteral("\nOpciones:\n");
  for (const TerminalOption& option : kTerminalOptions) {
    text += row(shownNames(option), QString::fromUtf8(option.description));
  }
  text += QStringLiteral("\nArgumentos:\n") + row(kFilesName, kFilesHelp);
  return {.startWindow = false, .out = text + u'\n' + kHelpCount + u'\n' + kHelpSaveFolder};
}

CommandLine versionAnswer(const QCommandLineParser&) {
  return {.startWindow = false,
          .out = QString::fromUtf8(kProductName) + u' ' + versionNumber() + u'\n'};
}

// The counts of one file for the terminal: plain digits in the order of the counters bar, then
// the name, each after a tab.
QString countLine(const TallyCounts& counts, const QString& name) {
  QString line;
  for (const std::uint64_t count : counts) line += QString::number(count) + u'\t';
  return line + name + u'\n';
}

CommandLine unknownOption(const QString& name);

CommandLine countAnswer(const QCommandLineParser& parser) {
  // readCommandLine calls the answer before it looks at the result of parsing, so a mistyped
  // option next to --contar has to be caught here, before any file is read.
  if (!parser.unknownOptionNames().isEmpty()) {
    return unknownOption(parser.unknownOptionNames().first());
  }
  const QString standardInput = QStringLiteral("-");
  QStringList names = parser.positionalArguments();
  // With no names the list becomes "-", so the loop below handles standard input like any other
  // name, and its line ends in "-".
  if (names.isEmpty()) names << standardInput;
  const TextLocale& locale = systemTextLocale();
  CommandLine answer{.startWindow = false};
  TallyCounts total{};
  for (const QString& name : names) {
    const std::optional<TallyCounts> counts =
        name == standardInput ? files::countStandardInput(locale) : files::countFile(name, locale);
    // An unreadable file adds a message and sets the exit status, but the remaining files are
    // still counted; no later file resets the status.
    if (!counts) {
      answer.exitCode = kUnreadable;
      answer.err += QStringLiteral("tallybird: no se puede leer «%1».\n").arg(name);
      continue;
    }
    for (std::size_t k = 0; k < total.size(); ++k) total[k] += (*counts)[k];
    answer.out += countLine(*counts, name);
  }
  // The test is on the names given, not on the files read: with two names of which one is
  // unreadable, the total still appears and equals the other file's counts.
  if (names.size() > 1) answer.out += countLine(total, QStringLiteral("total"));
  return answer;
}

CommandLine unknownOption(const QString& name) {
  return {.startWindow = false,
          .exitCode = kUsageError,
          .err = QStringLiteral("tallybird: opción desconocida: %1\n"
                                "Pruebe «tallybird --help» para ver las opciones.\n")
                     .arg(dashed(name))};
}

}  // namespace

QStringList argumentsOf(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

CommandLine readCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  QCommandLineParser parser;
  // "-platform" is one option, not the letters -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const TerminalOption& option : kTerminalOptions) {
    parser.addOption(QCommandLineOption(namesOf(option), QString::fromUtf8(option.description)));
  }
  // parse() only returns false on an error, where process() would end the program itself; the
  // result is kept until the terminal options have had their turn.
  const bool parsed = parser.parse(arguments);
  for (const TerminalOption& option : kTerminalOptions) {
    // The table's order decides, not the order typed: "--version --help" shows the help. Nothing
    // after this runs, so files named beside such an option are not checked here.
    if (parser.isSet(QString::fromUtf8(option.longName))) return option.answer(parser);
  }
  // While Qt's own options are still present, a failed parse is passed over, as "-platform" is
  // unknown to this parser too. value(0) gives an empty string on an empty list, where first()
  // would need an element.
  if (!parsed && qtOptions == QtOptions::Removed) {
    return unknownOption(parser.unknownOptionNames().value(0));
  }

  CommandLine command;
  for (const QString& name : parser.positionalArguments()) {
    const QFileInfo file(name);
    // isFile() is false for folders and missing paths, so these get the same message as a file
    // without read permission. The window still starts, even when no file is left.
    if (file.isFile() && file.isReadable()) {
      command.files << file.absoluteFilePath();
    } else {
      command.err += QStringLiteral("tallybird: no se puede leer «%1»; se omite.\n").arg(name);
    }
  }
  return command;
}

int report(const CommandLine& command) {
  // The temporary byte array lives until the end of the statement, so the pointer from constData()
  // is valid throughout the call.
  std::fputs(command.out.toLocal8Bit().constData(), stdout);
  std::fputs(command.err.toLocal8Bit().constData(), stderr);
  return command.exitCode;
}

}  // namespace tallybird::ui
