// SPDX-License-Identifier: MIT
#include "ui/stats_table.h"

#include <QGlyphRun>
#include <QHeaderView>
#include <QPainter>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <array>

#include "core/number_text.h"
#include "core/text_figures.h"
#include "toolkit/convert.h"
#include "toolkit/texts.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

// The rows: the six counts in CountKind order, then the figures beyond them.
constexpr auto kRowNames = std::to_array<const char*>(
    {texts::kCharactersRow, texts::kLettersRow, texts::kDigitsRow, texts::kSpacesRow,
     texts::kWordsRow, texts::kLinesRow, texts::kInkedRow, texts::kParagraphsRow,
     texts::kReadingRow, texts::kSpeakingRow});
static_assert(kRowNames.size() == kStatsRows);
constexpr int kInkedRow = kCountKinds;
constexpr int kParagraphsRow = kCountKinds + 1;
constexpr int kReadingRow = kCountKinds + 2;
constexpr int kSpeakingRow = kCountKinds + 3;

// The figures of the rows that show a number, by row.
using RowNumbers = std::array<std::uint64_t, kReadingRow>;
RowNumbers rowNumbers(const Figures& f) {
  RowNumbers numbers{};
  std::copy(f.counts.begin(), f.counts.end(), numbers.begin());
  numbers[kInkedRow] = f.more.inked;
  numbers[kParagraphsRow] = f.more.paragraphs;
  return numbers;
}

// The widest a figure gets, to size the columns once: a count of nine full pages, the speaking
// time of their words.
constexpr std::array<const char16_t*, 2> kWidestFigures{u"90.000", u"999 min 59 s"};
constexpr int kCellPadding = 16;  // px around a cell's text

// Draws each figure glyph by glyph from the font's own tables, where the style lays its text out
// and shapes it twice at every paint: a keystroke repaints a few figures, and that was most of
// what it cost. Figures are digits, separators and a few Latin letters, which need no shaping;
// a text with a character the font lacks is drawn the style's way.
class FigureDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (option.font != font_ || !raw_.isValid()) {
      // The font as the text's layout takes it, so that its glyphs come from the same cache.
      font_ = option.font;
      QTextLayout layout(QStringLiteral("0123456789"), font_);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      const QList<QGlyphRun> runs = layout.glyphRuns();
      raw_ = runs.isEmpty() ? QRawFont() : runs.first().rawFont();
    }
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    if (!raw_.isValid() || glyphs.contains(0)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions(advances.size());
    qreal width = 0;
    for (qsizetype i = 0; i < advances.size(); ++i) {
      positions[i] = QPointF(width, 0);
      width += advances[i].x();
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const QWidget* view = option.widget;
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect& cell = option.rect;
    const qreal baseline =
        cell.top() + (cell.height() - raw_.ascent() - raw_.descent()) / 2 + raw_.ascent();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawGlyphRun(QPointF(cell.right() + 1 - margin - width, baseline), run);
  }

 private:
  mutable QFont font_;    // the font raw_ was taken for
  mutable QRawFont raw_;  // invalid until the first paint
};

QString durationText(std::uint64_t words, int wordsPerMinute) {
  const Duration d = durationOf(words, wordsPerMinute);
  if (d.minutes == 0) return toolkit::tr(texts::kSeconds).arg(d.seconds);
  if (d.seconds == 0) return toolkit::tr(texts::kMinutes).arg(d.minutes);
  return toolkit::tr(texts::kMinutesSeconds).arg(d.minutes).arg(d.seconds);
}

}  // namespace

StatsTable::StatsTable(QWidget* parent, std::u16string_view separator)
    : QTableWidget(kStatsRows, kStatsColumns, parent), separator_(separator) {
  setObjectName(QStringLiteral("tblStats"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);  // the arrows move over the figures
  setTabKeyNavigation(false);                        // Tab goes on to the window's next field
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setItemDelegate(new FigureDelegate(this));
  setHorizontalHeaderLabels({toolkit::tr(texts::kSelectionColumn), toolkit::tr(texts::kPageColumn),
                             toolkit::tr(texts::kAllPagesColumn)});
  setPageNumber(u"1");
  for (int row = 0; row < kStatsRows; ++row) {
    setVerticalHeaderItem(row, new QTableWidgetItem(toolkit::tr(kRowNames[row])));
    for (int column = 0; column < kStatsColumns; ++column) {
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setItem(row, column, cell);
    }
  }
  for (int column = 0; column < kStatsColumns; ++column) {
    showDashes(static_cast<StatsColumn>(column));
  }
  int widest = fontMetrics().horizontalAdvance(toolkit::tr(texts::kAllPagesColumn));
  for (const char16_t* figure : kWidestFigures) {
    widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromUtf16(figure)));
  }
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultSectionSize(widest + kCellPadding);
  // Sized once: a header that sizes itself to its contents measures every row at each change.
  verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void StatsTable::setCell(int row, StatsColumn column, const QString& text) {
  QTableWidgetItem& cell = *item(row, static_cast<int>(column));
  if (cell.text() != text) cell.setText(text);
}

void StatsTable::setColumn(StatsColumn column, const std::optional<Figures>& figures) {
  std::optional<Figures>& shown = shown_[static_cast<std::size_t>(column)];
  if (!figures) {
    if (shown) showDashes(column);
    shown.reset();
    return;
  }
  // Only the figures that changed are written again: a selection grown by a key changes two or
  // three of them.
  const Figures* before = shown ? &*shown : nullptr;
  const auto number = [this](std::uint64_t n) {
    return toolkit::toQString(numberText(static_cast<std::int32_t>(n), separator_));
  };
  const RowNumbers now = rowNumbers(*figures);
  const RowNumbers then = before ? rowNumbers(*before) : RowNumbers{};
  for (std::size_t row = 0; row < now.size(); ++row) {
    if (!before || now[row] != then[row]) setCell(static_cast<int>(row), column, number(now[row]));
  }
  const auto words = static_cast<std::size_t>(CountKind::Words);
  if (!before || now[words] != then[words]) {
    setCell(kReadingRow, column, durationText(now[words], kReadingWordsPerMinute));
    setCell(kSpeakingRow, column, durationText(now[words], kSpeakingWordsPerMinute));
  }
  shown = figures;
}

void StatsTable::showDashes(StatsColumn column) {
  const QString dash = toolkit::tr(texts::kNoFigure);
  for (int row = 0; row < kStatsRows; ++row) setCell(row, column, dash);
}

void StatsTable::setPageNumber(std::u16string_view number) {
  const QString heading = toolkit::tr(texts::kPageColumn).arg(toolkit::viewOf(number));
  QTableWidgetItem* header = horizontalHeaderItem(static_cast<int>(StatsColumn::Page));
  if (header->text() != heading) header->setText(heading);
}

QSize StatsTable::sizeHint() const {
  const int frame = 2 * frameWidth();
  int width = frame + verticalHeader()->sizeHint().width();
  for (int column = 0; column < kStatsColumns; ++column) width += columnWidth(column);
  int height = frame + horizontalHeader()->sizeHint().height();
  for (int row = 0; row < kStatsRows; ++row) height += verticalHeader()->sectionSizeHint(row);
  return {width, height};
}

QSize StatsTable::minimumSizeHint() const {
  return {verticalHeader()->sizeHint().width() + 2 * frameWidth(),
          horizontalHeader()->sizeHint().height() * 3};
}

}  // namespace tallybird::ui
