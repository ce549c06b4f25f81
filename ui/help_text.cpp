// SPDX-License-Identifier: MIT
#include "ui/help_text.h"

#include <array>
#include <string_view>

#include "core/editor_state.h"
#include "core/number_text.h"
#include "toolkit/texts.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

// Builds the help text from translated paragraphs, the first filled in with the page limit and
// each later one preceded by the paragraph break.
constexpr std::u16string_view kParagraphBreak = u"\r\n\r\n";
constexpr std::u16string_view kStoredEnd = u"\r\n";

}  // namespace

std::u16string storedHelpText() {
  // The limit is grouped with a comma whatever separator the system locale uses.
  const QString limit = QString::fromStdU16String(numberText(kPageLimit, u","));
  std::u16string text = toolkit::tr(texts::kHelpFirstParagraph).arg(limit).toStdU16String();
  for (const char* paragraph : texts::kHelpParagraphs) {
    text.append(kParagraphBreak).append(toolkit::tr(paragraph).toStdU16String());
  }
  text.append(kStoredEnd);
  return text;
}

}  // namespace tallybird::ui
