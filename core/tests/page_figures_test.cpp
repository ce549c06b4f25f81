// SPDX-License-Identifier: MIT
#include "core/page_figures.h"

#include <gtest/gtest.h>

#include "core/counting.h"

#include "test_support/core.h"

namespace tallybird {
namespace {

using testing::FixedLocale;

// A window's state with `texts` open in slots 0.. and every one counted.
EditorState counted(std::initializer_list<std::u16string> texts, const TextLocale& locale) {
  EditorState state;
  CounterView view;
  int slot = 0;
  for (const std::u16string& text : texts) state.pageText[slot++] = text;
  state.tabLast = static_cast<std::int16_t>(slot - 1);
  for (std::int16_t page = 0; page <= state.tabLast; ++page) uContar(state, view, page, locale);
  return state;
}

TEST(PageFigures, shouldFollowEveryPagesTextAndSumTheOpenOnes) {
  const FixedLocale locale;
  EditorState state = counted({u"uno dos", u"tres\r\n\r\ncuatro"}, locale);
  PageFigures pages;
  pages.update(state);
  EXPECT_EQ(pages.page(state, 0), figuresOf(u"uno dos", locale));
  EXPECT_EQ(pages.page(state, 1), figuresOf(u"tres\r\n\r\ncuatro", locale));

  // The pages change places, as an inserted page moves them, and one of them its text.
  state = counted({u"", u"uno dos", u"tres"}, locale);
  pages.update(state);
  EXPECT_EQ(pages.page(state, 0), figuresOf(u"", locale));
  EXPECT_EQ(pages.page(state, 1), figuresOf(u"uno dos", locale));
  EXPECT_EQ(pages.page(state, 2), figuresOf(u"tres", locale));
  EXPECT_EQ(pages.allPages(state).counts[static_cast<int>(CountKind::Words)], 3u);
  EXPECT_EQ(pages.allPages(state).counts[static_cast<int>(CountKind::Lines)], 3u);
  EXPECT_EQ(pages.allPages(state).more, (TextFigures{10, 2}));
}

}  // namespace
}  // namespace tallybird
