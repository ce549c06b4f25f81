// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>

#include "core/figures.h"
#include "core/number_text.h"
#include "toolkit/texts.h"
#include "ui/qt_options.h"
#include "ui/texts.h"
#include "ui/version_info.h"

namespace tallybird::ui {
namespace {

constexpr int kUsageError = 1;  // exit status
constexpr int kWriteError = 1;  // exit status: standard output did not take the answer

CommandLine helpAnswer(const QCommandLineParser& parser);
CommandLine versionAnswer(const QCommandLineParser& parser);
CommandLine countedByTheFront(const QCommandLineParser& parser);

// An option that answers in the terminal and ends the program, without a window.
struct TerminalOption {
  const char* shortName;  // empty for none
  const char* longName;
  const char* description;
  CommandLine (*answer)(const QCommandLineParser& parser);
};

const std::array kTerminalOptions{
    TerminalOption{"h", "help", texts::kHelpOptionHelp, helpAnswer},
    TerminalOption{"v", "version", texts::kHelpOptionVersion, versionAnswer},
    TerminalOption{"", "contar", texts::kHelpOptionCount, countedByTheFront},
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

// An option's name without its dashes.
QString undashed(const QString& option) {
  qsizetype dashes = 0;
  while (dashes < option.size() && dashes < 2 && option[dashes] == u'-') ++dashes;
  return option.mid(dashes);
}

// "-h, --help" as the help lists it.
QString shownNames(const TerminalOption& option) {
  QStringList shown;
  for (const QString& name : namesOf(option)) shown << dashed(name);
  return shown.join(QStringLiteral(", "));
}

// "caracteres, letras ... y renglones": the names of the counts in a sentence.
QString countNames() {
  QStringList names;
  for (const char* name : kCountNames) names << toolkit::tr(name);
  const QString last = names.takeLast();
  return toolkit::tr(texts::kLastOfList).arg(names.join(QStringLiteral(", ")), last);
}

CommandLine helpAnswer(const QCommandLineParser&) {
  const QString filesName = toolkit::tr(texts::kHelpFilesName);
  qsizetype width = filesName.size();
  for (const TerminalOption& option : kTerminalOptions) {
    width = std::max(width, shownNames(option).size());
  }
  const auto row = [width](const QString& names, const QString& description) {
    return QStringLiteral("  ") + names.leftJustified(width + 2) + description + u'\n';
  };
  const QString pageLimit = QString::fromStdU16String(numberText(kPageLimit, u","));
  QString text = toolkit::tr(texts::kHelpIntro).arg(countNames(), pageLimit) + u'\n' +
                 toolkit::tr(texts::kHelpOptions) + u'\n';
  for (const TerminalOption& option : kTerminalOptions) {
    text += row(shownNames(option), toolkit::tr(option.description));
  }
  text += u'\n' + toolkit::tr(texts::kHelpArguments) + u'\n' +
          row(filesName, toolkit::tr(texts::kHelpFiles));
  return {.startWindow = false,
          .out = text + u'\n' + toolkit::tr(texts::kHelpDocuments) + u'\n' +
                 toolkit::tr(texts::kHelpCount) + u'\n' + toolkit::tr(texts::kHelpSaveFolder)};
}

CommandLine versionAnswer(const QCommandLineParser&) {
  return {.startWindow = false,
          .out = QString::fromUtf8(kProductName) + u' ' + versionNumber() + u'\n'};
}

// A command line the program does not take: `text` names `option` as it was typed.
CommandLine usageError(const char* text, const QString& option) {
  return {.startWindow = false, .exitCode = kUsageError, .err = toolkit::tr(text).arg(option)};
}

// `tallybird` counts in a process of its own and never starts the editor for --contar; the
// editor, started by its own name, sends the user there.
CommandLine countedByTheFront(const QCommandLineParser&) {
  return usageError(texts::kCountedByTheFront, QStringLiteral("--contar"));
}

CommandLine unknownOption(const QString& name) {
  return usageError(texts::kUnknownOption, dashed(name));
}

// The parser's error: an option it does not know, an option that takes a value given last
// without one, or a value given to an option that takes none.
CommandLine parseError(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty()) {
    return unknownOption(parser.unknownOptionNames().first());
  }
  const QString last = arguments.value(arguments.size() - 1);
  if (isQtOptionWithValue(undashed(last))) return usageError(texts::kMissingValue, last);
  for (const QString& argument : arguments) {
    if (argument.startsWith(u'-') && argument.contains(u'=')) {
      return usageError(texts::kUnexpectedValue, argument.section(u'=', 0, 0));
    }
  }
  return usageError(texts::kUnknownOption, last);
}

}  // namespace

QStringList argumentsOf(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform" is one option, not the letters -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const TerminalOption& option : kTerminalOptions) {
    parser.addOption(QCommandLineOption(namesOf(option), toolkit::tr(option.description)));
  }
  addQtOptions(parser);
  const bool parsed = parser.parse(arguments);
  for (const TerminalOption& option : kTerminalOptions) {
    if (parser.isSet(QString::fromUtf8(option.longName))) return option.answer(parser);
  }
  if (!parsed) return parseError(parser, arguments);

  // Every path goes to the drop, which leaves the page as it was when one of them cannot be
  // read; the terminal is told which.
  CommandLine command;
  for (const QString& name : parser.positionalArguments()) {
    const QFileInfo file(name);
    command.files << file.absoluteFilePath();
    if (!file.isFile() || !file.isReadable()) {
      command.err += toolkit::tr(texts::kFileNotLoaded).arg(name);
    }
  }
  return command;
}

int report(const CommandLine& command) {
  const QByteArray out = command.out.toLocal8Bit();
  const bool written = std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()),
                                   stdout) == static_cast<std::size_t>(out.size()) &&
                       std::fflush(stdout) == 0;
  std::fputs(command.err.toLocal8Bit().constData(), stderr);
  if (!written) {
    std::fputs(toolkit::tr(texts::kWriteFailed).toLocal8Bit().constData(), stderr);
    return kWriteError;
  }
  return command.exitCode;
}

}  // namespace tallybird::ui
