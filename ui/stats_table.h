// SPDX-License-Identifier: MIT
// The figures of the statistics window: a row a figure and a column for the selection, the page
// on screen and all pages. A screen reader reads each figure with its row and its column.
#pragma once

#include <QTableWidget>
#include <array>
#include <optional>
#include <string_view>

#include "core/page_figures.h"

namespace tallybird::ui {

enum class StatsColumn : int { Selection, Page, AllPages };
inline constexpr int kStatsColumns = 3;
inline constexpr int kStatsRows = kCountKinds + 4;  // the counts, then four figures beyond them

class StatsTable : public QTableWidget {
  Q_OBJECT
 public:
  // An empty table of every row and column, named "tblStats"; numbers are grouped with
  // `separator`, which must outlive the table.
  StatsTable(QWidget* parent, std::u16string_view separator);

  // Shows `figures` in `column`, or a dash for each one when there are none.
  void setColumn(StatsColumn column, const std::optional<Figures>& figures);
  // Heads the page's column with the number of the page on screen.
  void setPageNumber(std::u16string_view number);

  // The whole table, with no scroll bar.
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 private:
  // Gives the cell its text when it shows another one.
  void setCell(int row, StatsColumn column, const QString& text);
  // A dash in each cell of `column`.
  void showDashes(StatsColumn column);

  std::u16string_view separator_;
  // The figures each column shows; none while it shows dashes.
  std::array<std::optional<Figures>, kStatsColumns> shown_;
};

}  // namespace tallybird::ui
