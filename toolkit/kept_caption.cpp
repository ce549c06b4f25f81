// SPDX-License-Identifier: MIT
#include "toolkit/kept_caption.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace tallybird::toolkit {

// Compares the label's caption, font, box, alignment and wrapping with those of the kept layout
// and rebuilds it only when one differs. The one-line verdict is kept too, so a refused caption is
// not measured again.
bool KeptCaption::draw(QLabel& label) {
  const QRect box = label.contentsRect();
  // Left and right swap here for a right-to-left label, so a change of direction that moves the
  // text counts as a changed alignment.
  const Qt::Alignment alignment =
      QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  if (label.text() != text_.text() || label.font() != font_ || box != box_ ||
      alignment != alignment_ || label.wordWrap() != wraps_) {
    font_ = label.font();
    box_ = box;
    alignment_ = alignment;
    wraps_ = label.wordWrap();
    const QString caption = label.text();
    oneLine_ = !caption.contains(u'\n') &&
               (!wraps_ || QFontMetricsF(font_).horizontalAdvance(caption) <= box.width());
    text_ = QStaticText(caption);
    text_.setTextFormat(Qt::PlainText);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::NoWrap);
    text_.setTextOption(option);
    text_.setTextWidth(box.width());  // the line is aligned across the box
    text_.prepare(QTransform(), font_);
  }
  if (!oneLine_) return false;
  // Across the box the layout places the line; down it, it is placed here.
  const double room = box.height() - text_.size().height();
  double top = box.top();
  // In a box 30 high, text 20 high leaves room 10: centred it starts 5 down, at the bottom 10.
  if (alignment_ & Qt::AlignVCenter) {
    top += room / 2;
  } else if (alignment_ & Qt::AlignBottom) {
    top += room;
  }
  QPainter painter(&label);
  painter.setFont(font_);
  // Read at each draw, so a new colour needs no new layout.
  painter.setPen(label.palette().color(label.foregroundRole()));
  painter.drawStaticText(QPointF(box.left(), top), text_);
  return true;
}

}  // namespace tallybird::toolkit
