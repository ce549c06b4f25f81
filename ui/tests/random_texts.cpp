// SPDX-License-Identifier: MIT
#include "ui/tests/random_texts.h"

#include <array>

#include "test_support/ui.h"

namespace tallybird::ui::testing {
namespace {

// Words stay short, so no document name nears the file system's limit of a name.
const std::u16string kLetters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZñÑáéóü0123456789";
const std::u16string kRare = u",.;:¡!¿?/\\\"*<>|€—Ω\u00A0\t";
constexpr std::array<std::u16string_view, 3> kLineEnds = {u"\r\n", u"\n", u"\r"};

}  // namespace

std::u16string randomText(std::mt19937& random, std::size_t length, bool anyLineEnd) {
  std::u16string text;
  while (text.size() < length) {
    const unsigned roll = random() % 100;
    if (roll < 16) {
      text += u' ';
    } else if (roll < 19) {
      text += anyLineEnd ? kLineEnds[random() % kLineEnds.size()] : kLineEnds[0];
    } else if (roll < 21) {
      text += kRare[random() % kRare.size()];
    } else {
      text += kLetters[random() % kLetters.size()];
    }
  }
  return text;
}

std::size_t randomLength(std::mt19937& random) {
  const unsigned roll = random() % 100;
  if (roll < 60) return 1 + random() % 60;
  if (roll < 80) return 60 + random() % 3000;
  // Around a full page, up to two and a half pages more, around nine pages.
  if (roll < 88) return kPageLimit - 10 + random() % 20;
  if (roll < 96) return kPageLimit + 1 + random() % (2 * kPageLimit + kPageLimit / 2);
  return kPageLimit * 17 / 2 + random() % (2 * kPageLimit + kPageLimit / 2);
}

std::string randomFile(std::mt19937& random, std::size_t length) {
  static const std::u16string kLatin1 = u"ñáéí¿¡";
  // Every byte beyond ASCII is followed by an ASCII one, so the file is no UTF-8. Line ends at
  // either edge, where one file meets the next, now and then.
  std::u16string text = randomText(random, length, true);
  if (random() % 4 == 0) text.insert(0, kLineEnds[random() % kLineEnds.size()]);
  if (random() % 3 == 0) text += kLineEnds[random() % kLineEnds.size()];
  std::string bytes;
  for (char16_t c : text) {
    if (c > 0x7F) {
      bytes += static_cast<char>(kLatin1[random() % kLatin1.size()]);
      bytes += 'a';
    } else {
      bytes += static_cast<char>(c);
    }
  }
  return bytes;
}

QString describe(std::u16string_view text) {
  QString shown = q(text.substr(0, 24));
  shown.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
  return QString("\"%1\"%2 (%3)").arg(shown, text.size() > 24 ? "..." : "").arg(text.size());
}

}  // namespace tallybird::ui::testing
