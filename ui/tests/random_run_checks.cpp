// SPDX-License-Identifier: MIT
// What the random run compares after each step: every page and tab, the caret, the title, the
// boxes shown, the counters, the toolbar and help panel, the colours and the saved files.
#include <QDir>
#include <QFile>

#include "test_support/ui.h"
#include "ui/tests/random_run.h"

namespace tallybird::ui::testing {
namespace {

constexpr toolkit::Rgb kLightPaper{250, 250, 250};
constexpr toolkit::Rgb kDarkPaper{40, 40, 40};
constexpr toolkit::Rgb kOtherTab{200, 200, 200};
constexpr toolkit::Rgb kCounters{250, 250, 250};
constexpr toolkit::Rgb kCountersOfALongPage{250, 250, 150};

// All three values go in with one call, so a percent sign and digit inside a shown value is not
// taken for a place to fill.
QString differs(const QString& what, const QString& shown, const QString& expected) {
  return QString("%1: the window shows %2, the model says %3").arg(what, shown, expected);
}

QString excerpt(std::u16string_view text) {
  // The cut comes before the escapes, so 60 characters of line ends take 120 on screen. The count
  // given at the end is that of the whole text, without escapes.
  QString shown = q(text.substr(0, 60));
  shown.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
  return QString("\"%1\"%2 (%3 characters)")
      .arg(shown, text.size() > 60 ? "..." : "")
      .arg(text.size());
}

QString rgb(toolkit::Rgb c) { return QString("RGB(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b); }

// Both snapshots word their items through this function and the ones below, so equal states give
// equal strings. The number's colour enters only for the current tab; for the others the value
// passed is ignored.
QString tabLook(const QString& caption, toolkit::Rgb back, toolkit::Rgb number, bool current) {
  QString look = QString("\"%1\" on %2").arg(caption, rgb(back));
  if (current) look += " in " + rgb(number);  // the others keep the system's text colour
  return look;
}

QString caretText(std::size_t start, std::size_t length) {
  return QString("%1, %2 selected").arg(start).arg(length);
}

QString counterLook(const QString& count, const QString& name, toolkit::Rgb colour) {
  return QString("\"%1\" \"%2\" in %3").arg(count, name, rgb(colour));
}

QString panelsLook(bool toolbar, bool help, const QString& menuCaption) {
  return QString("toolbar %1, help %2, \"%3\"")
      .arg(toolbar ? "open" : "closed", help ? "open" : "closed", menuCaption);
}

// The icon and buttons are part of the text, so a box with the right words but other buttons still
// counts as a difference.
QString boxText(const toolkit::Message& m) {
  return QString("\"%1\" (icon %2, buttons %3)")
      .arg(m.text)
      .arg(static_cast<int>(m.icon))
      .arg(static_cast<int>(m.buttons));
}

}  // namespace

QString RandomRun::checkNewWindows() {
  std::vector<FrmEstand*> opened = editorWindows();
  // The window under test is an editor window too and must not count as newly opened.
  std::erase(opened, &window_);
  // Reading the count also sets it back to zero, so each step is measured by the windows it opened
  // itself.
  const int expected = std::exchange(model_.newWindows, 0);
  if (static_cast<int>(opened.size()) != expected) {
    return differs("new windows", QString::number(opened.size()), QString::number(expected));
  }
  for (FrmEstand* w : opened) {
    if (w->windowTitle() != "Tallybird | Nuevo" || !w->controls().txtCont.text().empty() ||
        !w->isVisible()) {
      return "a new window does not open with one empty page";
    }
    // A new window is expected in the light or dark paper the model has at this moment, not always
    // in the light one.
    const toolkit::Rgb paper = model_.dark ? kDarkPaper : kLightPaper;
    if (w->controls().txtCont.backColor() != paper) {
      return differs("a new window's page", rgb(w->controls().txtCont.backColor()), rgb(paper));
    }
  }
  // Reached only when every new window passed. Closing them leaves none to be counted as new in
  // the next step.
  closeOpenedWindows();
  return {};
}

// Items are paired by position alone, and the name reported is the window's. An item added to one
// snapshot therefore has to be added to the other at the same place, or unrelated values are
// compared and the index can run past the end.
QString RandomRun::difference() {
  const Snapshot shown = windowSnapshot();
  const Snapshot expected = modelSnapshot();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QString& a = shown[i].second;
    const QString& b = expected[i].second;
    if (a == b) continue;
    // Finds where the two part, which matters when it lies beyond the 60 characters quoted: "abc"
    // and "abd" part at 2. If one is the start of the other, it is the length of the shorter.
    std::size_t at = 0;
    while (at < static_cast<std::size_t>(std::min(a.size(), b.size())) && a[at] == b[at]) ++at;
    return QString("%1: the window shows %2, the model says %3 (they part at character %4)")
        .arg(shown[i].first, excerpt(a.toStdU16String()), excerpt(b.toStdU16String()))
        .arg(at);
  }
  // Moved on only once all items agree, so the next step lists just its own boxes. The same number
  // is the starting place in the window's list and in the model's.
  checkedBoxes_ = model_.messages.size();
  return folderDifference();
}

RandomRun::Snapshot RandomRun::windowSnapshot() {
  EstandControls& c = window_.controls();
  const EditorState& state = window_.editor().state;
  Snapshot seen;
  for (int slot = 0; slot < kPageSlots; ++slot) {
    // Visibility is asked relative to the window, so the answer does not depend on whether the
    // window itself is on screen.
    const toolkit::Label& tab = *c.lblTab[slot];
    seen.emplace_back(QString("tab %1").arg(slot),
                      tab.isVisibleTo(&window_) ? tabLook(q(tab.caption()), tab.backColor(),
                                                          tab.foreColor(), slot == state.tabCurrent)
                                                : "hidden");
    // Read for hidden slots as well: the model expects empty text there, so a text left behind by
    // a removed page is found.
    seen.emplace_back(QString("the text of slot %1").arg(slot), q(state.pageText[slot]));
  }
  // The text box is compared apart from the stored page, since one could change without the other.
  seen.emplace_back("the page on screen", q(c.txtCont.text()));
  seen.emplace_back("the page's colour", rgb(c.txtCont.backColor()));
  seen.emplace_back("the caret", caretText(c.txtCont.selStart(), c.txtCont.selLength()));
  seen.emplace_back("the title", window_.windowTitle());
  QStringList boxes;
  for (std::size_t i = checkedBoxes_; i < boxes_.shown().size(); ++i) {
    boxes << boxText(boxes_.shown()[i]);
  }
  seen.emplace_back("the boxes shown in this step", boxes.join(", "));
  for (int k = 0; k < kCountKinds; ++k) {
    const toolkit::Label& count = *c.lblCont[k];
    const toolkit::Label& name = *c.lblSign[k];
    // The page tooltip belongs to the name and the totals to the number. They are joined in that
    // order, which the model's side has to follow.
    seen.emplace_back(QString("counter %1").arg(k),
                      counterLook(q(count.caption()), q(name.caption()), count.foreColor()));
    seen.emplace_back(QString("the tooltips of counter %1").arg(k),
                      q(name.toolTipText()) + " / " + q(count.toolTipText()));
  }
  seen.emplace_back("the toolbar, the help panel and the menu button",
                    panelsLook(c.frmeTools.isVisibleTo(&window_), c.frmeHelp.isVisibleTo(&window_),
                               c.lblButton[kMenuButton]->text()));
  seen.emplace_back("the save button",
                    c.lblButton[kSaveButton]->backStyle() == toolkit::BackStyle::Opaque
                        ? "held down"
                        : "released");
  return seen;
}

RandomRun::Snapshot RandomRun::modelSnapshot() const {
  const int count = static_cast<int>(model_.pages.size());
  const toolkit::Rgb paper = model_.dark ? kDarkPaper : kLightPaper;
  Snapshot says;
  for (int slot = 0; slot < kPageSlots; ++slot) {
    // Slots run against the page numbers, the last page being in slot 0. With 3 pages and page 1
    // current, the current slot is 3 - 1 = 2, and slot 0 is captioned 3.
    const bool current = slot == count - model_.current;
    says.emplace_back(QString("tab %1").arg(slot),
                      slot < count
                          ? tabLook(QString::number(count - slot), current ? paper : kOtherTab,
                                    model_.currentTabText, current)
                          : "hidden");
    // Pages are stored from index 0, so of 3 pages slot 0 holds pages[2]. A null QString equals an
    // empty one, so an unused slot matches an empty text in the window.
    says.emplace_back(QString("the text of slot %1").arg(slot),
                      slot < count ? q(model_.pages[count - 1 - slot]) : QString());
  }
  says.emplace_back("the page on screen", q(model_.text()));
  says.emplace_back("the page's colour", rgb(paper));
  says.emplace_back("the caret", caretText(model_.caret, model_.selection));
  says.emplace_back("the title", q(model_.caption));
  QStringList boxes;
  for (std::size_t i = checkedBoxes_; i < model_.messages.size(); ++i) {
    boxes << boxText(model_.messages[i]);
  }
  says.emplace_back("the boxes shown in this step", boxes.join(", "));
  const KindTexts counts = model_.countCaptions();
  const KindTexts names = model_.signCaptions();
  // One colour serves all the counters: a long page changes them together, whichever count is
  // large.
  const toolkit::Rgb colour = model_.currentPageLong() ? kCountersOfALongPage : kCounters;
  const QString tips = q(model_.pageTip()) + " / " + q(model_.totalsTip());
  for (int k = 0; k < kCountKinds; ++k) {
    says.emplace_back(QString("counter %1").arg(k), counterLook(q(counts[k]), q(names[k]), colour));
    says.emplace_back(QString("the tooltips of counter %1").arg(k), tips);
  }
  // The menu button's caption depends on the help panel alone, not on the toolbar.
  says.emplace_back("the toolbar, the help panel and the menu button",
                    panelsLook(model_.toolbarOpen, model_.helpOpen, model_.helpOpen ? "x" : "TB"));
  says.emplace_back("the save button", model_.autoSave ? "held down" : "released");
  return says;
}

QString RandomRun::folderDifference() {
  const QDir folder(saveFolder_.path());
  QStringList names;
  // Hidden files have to be asked for, because on Unix a name starting with a dot is hidden, and
  // fileNameOf makes one from a document named ":a", namely ".a.txt".
  for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    names << QString("%1 (%2 bytes)").arg(f.fileName()).arg(f.size());
  }
  QStringList expected;
  for (const auto& [name, bytes] : model_.files) {
    expected << QString("%1 (%2 bytes)").arg(q(name)).arg(bytes.size());
  }
  // The folder's order and the map's need not agree, so both lists are sorted the same way before
  // they are compared.
  names.sort();
  expected.sort();
  if (names != expected) return differs("the saved files", names.join(", "), expected.join(", "));
  // The bytes of only the files the model saved anew since the last check are read again.
  for (const auto& [name, bytes] : model_.files) {
    const auto known = filesChecked_.find(name);
    // A file whose bytes equal those of the last check is not read again, which keeps a long run
    // quick; its name and size were still compared above.
    if (known != filesChecked_.end() && known->second == bytes) continue;
    QFile file(folder.filePath(q(name)));
    if (!file.open(QIODevice::ReadOnly)) return "cannot read " + q(name);
    // The file is opened without text mode, so the CR LF at its end is compared as it was written.
    if (file.readAll() != QByteArray::fromStdString(bytes)) {
      return "the bytes of " + q(name) + " differ from the page saved";
    }
  }
  // The whole map is replaced, so removed files drop out and a name saved again later is read
  // afresh. This happens only after every file has passed.
  filesChecked_ = model_.files;
  return {};
}

}  // namespace tallybird::ui::testing
