// SPDX-License-Identifier: MIT
#include "ui/tests/model_texts.h"

#include <QChar>
#include <QLocale>
#include <QString>

#include "test_support/count_definition.h"

namespace tallybird::ui::testing {
namespace {

constexpr std::size_t kNameLimit = 15;   // characters of a name taken from a text without blanks
constexpr std::size_t kNameBytes = 255;  // the longest file name, in UTF-8 bytes
// The order is that of the counts in a StatsRow, since both are read with the same index. The two
// leading blanks are the gap after the number, which is joined with nothing between: 1 and the
// second name give "1  LETRA".
constexpr auto kSingular = std::to_array<std::u16string_view>(
    {u"  CARACTER", u"  LETRA", u"  NÚMERO", u"  ESPACIO", u"  PALABRA", u"  RENGLÓN"});
static_assert(kSingular.size() == kCountKinds, "the model's kSingular needs a name for each kind");
constexpr auto kPlural = std::to_array<std::u16string_view>(
    {u"  CARACTERES", u"  LETRAS", u"  NÚMEROS", u"  ESPACIOS", u"  PALABRAS", u"  RENGLONES"});
static_assert(kPlural.size() == kCountKinds, "the model's kPlural needs a name for each kind");
constexpr auto kTotalsNames =
    std::to_array<std::u16string_view>({u"  CARACTER(ES)", u"  LETRA(S)", u"  NÚMERO(S)",
                                        u"  ESPACIO(S)", u"  PALABRA(S)", u"  RENGLÓN(ES)"});
static_assert(kTotalsNames.size() == kCountKinds,
              "the model's kTotalsNames needs a name for each kind");
constexpr std::u16string_view kBar = u"  |  ";

StatsRow rowOf(std::u16string_view text) {
  return tallybird::testing::definedCount(text,
                                          [](char16_t c) { return QChar(c).toUpper().unicode(); });
}

// Digits in groups of three joined by the user's thousands separator.
std::u16string numberText(long value) {
  // The separator is kept as a string and inserted whole, so it may be longer than one character.
  const std::u16string separator = QLocale::system().groupSeparator().toStdU16String();
  std::u16string digits = QString::number(value).toStdU16String();
  // Groups are cut from the right, so an insertion never moves a place still to come: 1234567 is
  // split at 4, then at 1, giving 1,234,567 where the separator is a comma. Stopping at 0 keeps
  // 123 free of a leading separator.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), separator);
  }
  return digits;
}

}  // namespace

std::u16string documentName(std::u16string_view text) {
  if (text.empty()) return u"Nuevo";
  const std::u16string p = tallybird::testing::crLfAsBlank(text);
  // The blank is looked for in the converted text, but the name is cut from the text as given. A
  // shorter text is taken whole.
  if (p.find(u' ') == std::u16string::npos) return std::u16string(text.substr(0, kNameLimit));
  const std::vector<std::u16string> items = tallybird::testing::itemsOf(p);
  // Empty items at the front are passed over. The search stops at the last item even if that is
  // empty too, so the name itself can be empty.
  std::size_t i = 0;
  while (items[i].empty() && i + 1 < items.size()) ++i;
  return items[i];
}

// Different names can give the same file: a/b and a|b both become a-b.txt. A double quote grows
// into two apostrophes, and control characters pass through for fileNameFits to refuse.
std::u16string fileNameOf(std::u16string_view docName) {
  std::u16string name;
  for (char16_t c : docName) {
    switch (c) {
      case u'\\':
      case u'/':
      case u'|':
        name += u'-';
        break;
      case u':':
        name += u'.';
        break;
      case u'*':
        name += u'x';
        break;
      case u'?':
        name += u'¿';
        break;
      case u'"':
        name += u"''";
        break;
      case u'<':
        name += u'(';
        break;
      case u'>':
        name += u')';
        break;
      default:
        name += c;
    }
  }
  return name + u".txt";
}

bool fileNameFits(std::u16string_view fileName) {
  for (char16_t c : fileName) {
    if (c < u' ') return false;
  }
  // The limit counts UTF-8 bytes of the whole name, extension included: 125 times ñ and .txt make
  // 254 bytes and fit, 126 make 256 and do not.
  return QString::fromStdU16String(std::u16string(fileName)).toUtf8().size() <=
         static_cast<qsizetype>(kNameBytes);
}

std::string savedBytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    // In these two ranges Windows-1252 has the same codes as Unicode, so the low byte is the
    // answer. Between 0x80 and 0x9F they part, hence the branches for € and —. A character outside
    // the BMP is two units and gives two question marks.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      bytes += static_cast<char>(c);
    } else if (c == u'€') {
      bytes += '\x80';
    } else if (c == u'—') {
      bytes += '\x97';
    } else {
      bytes += '?';
    }
  }
  // The line end is added to an empty text too, so an empty page is saved as two bytes.
  return bytes + "\r\n";
}

std::u16string clipboardForm(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR with an LF right after it is dropped; a lone CR stays.
    if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) out += text[i];
  }
  return out;
}

std::u16string pastedForm(std::u16string_view clipboard) {
  std::u16string out;
  for (std::size_t i = 0; i < clipboard.size(); ++i) {
    if (clipboard[i] == u'\r' || clipboard[i] == u'\n') {
      // Stepping over the LF makes a pair count as one line end, so text already in CR LF form
      // comes out unchanged. LF followed by CR is two line ends.
      if (clipboard[i] == u'\r' && i + 1 < clipboard.size() && clipboard[i + 1] == u'\n') ++i;
      out += u"\r\n";
    } else {
      out += clipboard[i];
    }
  }
  return out;
}

std::u16string droppedText(const std::string& bytes) {
  // A line ends at CR LF, CR or LF; the lines are joined by CR LF, with none after the last.
  std::u16string text = pastedForm(QString::fromLatin1(bytes).toStdU16String());
  // pastedForm has turned the final line end into two characters, so cutting two is right even
  // when the file ended in one byte. Just one line end goes: "a\n\n" gives "a\r\n".
  if (!bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n'))
    text.resize(text.size() - 2);
  return text;
}

int wordsOf(std::u16string_view text) { return tallybird::testing::definedWords(text); }

KindTexts counterCaptions(std::u16string_view text) {
  const StatsRow row = rowOf(text);
  KindTexts captions;
  for (std::size_t k = 0; k < captions.size(); ++k) captions[k] = numberText(row[k]);
  return captions;
}

KindTexts signNames(const KindTexts& captions) {
  KindTexts names;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The caption is compared as text, so 0 takes the plural.
    names[k] = captions[k] == u"1" ? kSingular[k] : kPlural[k];
  }
  return names;
}

std::u16string pageTooltip(int number, std::u16string_view text) {
  const KindTexts counts = counterCaptions(text);
  const KindTexts names = signNames(counts);
  std::u16string tip = u"  PÁGINA " + numberText(number) + std::u16string(kBar);
  for (std::size_t k = 0; k < counts.size(); ++k) {
    tip += counts[k] + names[k];
    if (k + 1 < counts.size()) tip += kBar;
  }
  return tip + u"  ";
}

std::u16string totalsTooltip(const std::vector<std::u16string>& pages) {
  // Zero at the start, so an empty list of pages gives a tooltip of zeros. The rows are summed as
  // numbers and grouped only afterwards, because captions with separators could not be added.
  std::array<long, kCountKinds> totals{};
  for (const std::u16string& page : pages) {
    const StatsRow row = rowOf(page);
    for (std::size_t k = 0; k < totals.size(); ++k) totals[k] += row[k];
  }
  std::u16string tip = u"  TOTAL" + std::u16string(kBar);
  for (std::size_t k = 0; k < totals.size(); ++k) {
    tip += numberText(totals[k]) + std::u16string(kTotalsNames[k]);
    if (k + 1 < totals.size()) tip += kBar;
  }
  return tip + u"  ";
}

}  // namespace tallybird::ui::testing
