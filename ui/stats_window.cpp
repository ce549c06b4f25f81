// SPDX-License-Identifier: MIT
#include "ui/stats_window.h"

#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/pages.h"
#include "toolkit/convert.h"
#include "toolkit/texts.h"
#include "ui/texts.h"

namespace tallybird::ui {

// The sides are tried in turn. With an area 1920 wide from 0 and a window 300 wide, an owner
// spanning 100 to 899 gives x = 900; one spanning 1000 to 1799 would need pixels up to 2099, so x
// = 700; one filling the area falls through both tests to 1620. QRect::right() and bottom() name
// the last pixel inside, hence the + 1.
QRect placeBeside(const QRect& owner, const QSize& size, const QRect& area) {
  int x = owner.right() + 1;
  if (x + size.width() > area.right() + 1) x = owner.left() - size.width();
  if (x < area.left()) x = area.right() + 1 - size.width();
  x = std::max(x, area.left());
  // The near edges are applied last, here as for x, so a window larger than the area keeps its top
  // left corner in view.
  const int y = std::max(std::min(owner.top(), area.bottom() + 1 - size.height()), area.top());
  return {QPoint(x, y), size};
}

StatsWindow::StatsWindow(QWidget& owner, const editing::Editor& editor)
    : QDialog(&owner, Qt::Tool),
      editor_(editor),
      table_(this, editor.locale.thousandsSeparator()),
      target_(this, editor.locale.thousandsSeparator()) {
  setObjectName(QStringLiteral("frmStats"));
  setWindowTitle(toolkit::tr(texts::kStatsTitle));
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* column = new QVBoxLayout(this);
  column->addWidget(&table_, 1);
  column->addWidget(&target_);
  // Each call puts its second widget right after its first, so the chain is built from front to
  // back.
  setTabOrder(&target_.countField(), &target_.kindField());
  setTabOrder(&target_.kindField(), &target_.scopeField());
  setTabOrder(&target_.scopeField(), &table_);
  connect(&target_, &StatsTarget::changed, this, &StatsWindow::refresh);
}

// QDialog::open() would make the window modal to its owner, so this override shows it itself and
// does not call the base.
void StatsWindow::open() {
  refresh();
  QWidget& owner = *parentWidget();
  const QRect area = owner.screen()->availableGeometry();
  // The desktop frames this window as it frames its owner.
  const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                       owner.geometry().top() - owner.frameGeometry().top(),
                       owner.frameGeometry().right() - owner.geometry().right(),
                       owner.frameGeometry().bottom() - owner.geometry().bottom());
  const QSize room = area.size().shrunkBy(frame);
  // sizeHint() and resize() leave the frame out, so the bound is the work area less the margins.
  resize(sizeHint().boundedTo(room));
  const QRect outer = placeBeside(owner.frameGeometry(), size().grownBy(frame), area);
  // move() places the frame's corner, not the content's, which is why placeBeside gets outer
  // sizes.
  move(outer.topLeft());
  show();
  raise();
}

void StatsWindow::dismiss() {
  hide();
  QWidget& owner = *parentWidget();
  owner.activateWindow();
  editor_.controls.txtCont.setFocus();
}

void StatsWindow::refresh() {
  const EditorState& state = editor_.state;
  // The counts are brought up to date before page() and allPages() read them.
  pages_.update(state);
  const Figures page = pages_.page(state, state.tabCurrent);
  const Figures all = pages_.allPages(state);
  table_.setPageNumber(tabCaption(state, state.tabCurrent));
  table_.setColumn(StatsColumn::Page, page);
  table_.setColumn(StatsColumn::AllPages, all);
  refreshSelection();
  target_.show(state.tabCurrent, page, all);
}

void StatsWindow::refreshSelection() {
  const toolkit::TextBox& box = editor_.controls.txtCont;
  const int length = box.selLength();
  if (length == 0) {
    table_.setColumn(StatsColumn::Selection, std::nullopt);
    return;
  }
  const std::u16string_view text = box.text();
  // substr() cuts a length that runs past the end, but throws when selStart() itself lies past it.
  table_.setColumn(StatsColumn::Selection,
                   figuresOf(text.substr(static_cast<std::size_t>(box.selStart()),
                                         static_cast<std::size_t>(length)),
                             editor_.locale));
}

void StatsWindow::paint(const Scheme& scheme) {
  using toolkit::PaletteColour;
  const toolkit::Rgb back = scheme.textBack;
  const toolkit::Rgb fore = scheme.textFore;
  toolkit::setPaletteColours(*this, {{QPalette::Window, back},
                                     {QPalette::Base, back},
                                     {QPalette::AlternateBase, scheme.rulerBack},
                                     {QPalette::Button, scheme.rulerBack},
                                     {QPalette::WindowText, fore},
                                     {QPalette::Text, fore},
                                     {QPalette::ButtonText, fore},
                                     {QPalette::PlaceholderText, scheme.rulerFore}});
  // Only the exact page colour of kDarkScheme picks kDarkExcess; any other page colour gets
  // kLightExcess.
  target_.setExcessColour(back == kDarkScheme.textBack ? kDarkExcess : kLightExcess);
}

void StatsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_Escape || event->key() == kStatsKey)) {
    // Handled before QDialog sees the key: its own Escape handling would only reject the dialog,
    // without giving the focus back to the page.
    dismiss();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tallybird::ui
