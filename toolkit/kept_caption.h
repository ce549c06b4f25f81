// SPDX-License-Identifier: MIT
// A label's caption laid out once and drawn from that layout until what it depends on changes:
// drawing it again then costs only its glyphs, not the shaping of its text.
#pragma once

#include <QFont>
#include <QRect>
#include <QStaticText>

class QLabel;

namespace tallybird::toolkit {

class KeptCaption {
 public:
  // Draws `label`'s plain caption where QLabel would, aligned in its contents box, in its font
  // and text colour, laying it out again first when the caption, the font, the box or the
  // alignment changed. Returns false, having drawn nothing, for a caption on more than one
  // line (a line break, or words wrapped in a box too narrow): Qt's own line breaking is left
  // to draw that.
  [[nodiscard]] bool draw(QLabel& label);

 private:
  QStaticText text_;
  QFont font_;  // the font text_ was laid out in
  QRect box_;
  Qt::Alignment alignment_;
  bool wraps_ = false;
  bool oneLine_ = false;  // the caption as laid out takes one line
};

}  // namespace tallybird::toolkit
