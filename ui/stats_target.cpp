// SPDX-License-Identifier: MIT
#include "ui/stats_target.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QSettings>

#include "core/number_text.h"
#include "toolkit/convert.h"
#include "toolkit/texts.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

// Lets the user set a writing target and shows how far the text has come towards it. The three
// fields are the working copy of the target: the constructor fills them from the settings, each
// edit writes them back and emits changed, and show reads them anew whenever it is given figures.
// A count of zero stands for no target throughout. What show announces depends on earlier calls,
// through the milestone on display, the page last shown and a restart flag that makes the next
// call take a new starting level silently.
constexpr int kLargestTarget = 999999;  // words or characters

// Where the target is kept: the user's settings of the program.
QSettings settings() {
  return {QSettings::UserScope, QStringLiteral("Tallybird"), QStringLiteral("Tallybird")};
}
const QString kCountKey = QStringLiteral("target/count");
const QString kKindKey = QStringLiteral("target/kind");
const QString kScopeKey = QStringLiteral("target/scope");
const QString kCharactersValue = QStringLiteral("characters");
const QString kAllPagesValue = QStringLiteral("all");

// What the target counts, in the singular or plural `count` asks for.
QString unitName(TargetKind kind, std::uint64_t count) {
  const bool one = count == 1;
  if (kind == TargetKind::Words)
    return toolkit::tr(one ? texts::kWordsSingular : texts::kWordsPlural);
  return toolkit::tr(one ? texts::kCharactersSingular : texts::kCharactersPlural);
}

}  // namespace

Target savedTarget() {
  QSettings kept = settings();
  Target target;
  // A missing or unreadable count becomes 0, which means no target, and one out of range is
  // brought to the nearer limit, so 2000000 loads as 999999 and -5 as 0.
  target.count = std::clamp<qlonglong>(kept.value(kCountKey, 0).toLongLong(), 0, kLargestTarget);
  if (kept.value(kKindKey).toString() == kCharactersValue) target.kind = TargetKind::Characters;
  if (kept.value(kScopeKey).toString() == kAllPagesValue) target.scope = TargetScope::AllPages;
  return target;
}

void saveTarget(const Target& target) {
  QSettings kept = settings();
  kept.setValue(kCountKey, static_cast<qulonglong>(target.count));
  kept.setValue(kKindKey,
                target.kind == TargetKind::Characters ? kCharactersValue : QStringLiteral("words"));
  kept.setValue(kScopeKey,
                target.scope == TargetScope::AllPages ? kAllPagesValue : QStringLiteral("page"));
}

StatsTarget::StatsTarget(QWidget* parent, std::u16string_view separator)
    : QWidget(parent), separator_(separator) {
  lblTarget_.setText(toolkit::tr(texts::kTargetLabel));
  lblTarget_.setBuddy(&txtTarget_);
  txtTarget_.setObjectName(QStringLiteral("txtTarget"));
  txtTarget_.setValidator(new QIntValidator(1, kLargestTarget, &txtTarget_));
  txtTarget_.setPlaceholderText(toolkit::tr(texts::kNoTarget));
  cboKind_.setObjectName(QStringLiteral("cboTargetKind"));
  // The order matters: index 0 is words and 1 characters, both where the saved target is put in
  // and where fromFields reads it.
  cboKind_.addItems({toolkit::tr(texts::kWordsPlural), toolkit::tr(texts::kCharactersPlural)});
  cboKind_.setAccessibleName(toolkit::tr(texts::kTargetKindName));
  cboScope_.setObjectName(QStringLiteral("cboTargetScope"));
  cboScope_.addItems({toolkit::tr(texts::kOnThePage), toolkit::tr(texts::kOnAllPages)});
  cboScope_.setAccessibleName(toolkit::tr(texts::kTargetScopeName));
  prgTarget_.setObjectName(QStringLiteral("prgTarget"));
  prgTarget_.setTextVisible(false);  // the label under it says it in words
  prgTarget_.setAccessibleName(toolkit::tr(texts::kTargetProgressName));
  lblProgress_.setObjectName(QStringLiteral("lblProgress"));
  lblExcess_.setObjectName(QStringLiteral("lblExcess"));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(&lblTarget_, 0, 0);
  grid->addWidget(&txtTarget_, 0, 1);
  grid->addWidget(&cboKind_, 0, 2);
  grid->addWidget(&cboScope_, 0, 3);
  grid->addWidget(&prgTarget_, 1, 0, 1, 4);
  grid->addWidget(&lblProgress_, 2, 0, 1, 2);
  grid->addWidget(&lblExcess_, 2, 2, 1, 2, Qt::AlignRight);
  grid->addWidget(&lblMilestone_, 3, 0, 1, 4);

  const Target target = savedTarget();
  if (target.count > 0) txtTarget_.setText(QString::number(target.count));
  cboKind_.setCurrentIndex(target.kind == TargetKind::Characters ? 1 : 0);
  cboScope_.setCurrentIndex(target.scope == TargetScope::AllPages ? 1 : 0);
  // Connected only after the saved target is in the fields, or filling them would save it again
  // and emit changed from the constructor.
  connect(&txtTarget_, &QLineEdit::textChanged, this, &StatsTarget::onFieldsChanged);
  connect(&cboKind_, &QComboBox::currentIndexChanged, this, &StatsTarget::onFieldsChanged);
  connect(&cboScope_, &QComboBox::currentIndexChanged, this, &StatsTarget::onFieldsChanged);
}

Target StatsTarget::fromFields() const {
  // An empty field converts to 0 and so means no target.
  return {txtTarget_.text().toULongLong(),
          cboKind_.currentIndex() == 1 ? TargetKind::Characters : TargetKind::Words,
          cboScope_.currentIndex() == 1 ? TargetScope::AllPages : TargetScope::Page};
}

void StatsTarget::onFieldsChanged() {
  saveTarget(fromFields());
  // Set before changed is emitted, so that a slot calling show directly already finds the new
  // target due for a restart.
  restart_ = true;
  emit changed();
}

void StatsTarget::show(int page, const Figures& onPage, const Figures& onAllPages) {
  const Target target = fromFields();
  const Figures& figures = target.scope == TargetScope::Page ? onPage : onAllPages;
  const std::uint64_t value = figures.counts[static_cast<int>(
      target.kind == TargetKind::Words ? CountKind::Words : CountKind::Characters)];
  // Capped before the cast to 32 bits, where a larger count would turn negative.
  const auto number = [this](std::uint64_t n) {
    return toolkit::toQString(
        numberText(static_cast<std::int32_t>(std::min<std::uint64_t>(n, INT32_MAX)), separator_));
  };

  // The bar keeps its place without a target, so that the window need not grow for one.
  prgTarget_.setEnabled(target.count > 0);
  if (target.count == 0) {
    prgTarget_.setValue(prgTarget_.minimum());
    lblProgress_.setText(toolkit::tr(texts::kNoTarget));
    lblExcess_.setText(QString());  // unlike clear(), a label already empty stays as it is
    if (shownMilestone_ != Milestone::Below) lblMilestone_.clearMessage();
    shownMilestone_ = Milestone::Below;
    restart_ = true;
    return;
  }
  // The unit agrees with the target, not the value: 1 out of 500 still takes the plural.
  const QString progress =
      toolkit::tr(texts::kProgress)
          .arg(number(value), number(target.count), unitName(target.kind, target.count));
  prgTarget_.setRange(0, static_cast<int>(target.count));
  // Stops at the end of the range, since QProgressBar ignores a value beyond it: 520 words for a
  // target of 500 fill the bar, and the excess label shows the other 20.
  prgTarget_.setValue(static_cast<int>(std::min(value, target.count)));
  lblProgress_.setText(progress);
  // The counts are unsigned, so without the comparison a value below the target would wrap round
  // to a huge excess.
  const std::uint64_t excess = value > target.count ? value - target.count : 0;
  if (excess > 0) {
    lblExcess_.setText(
        toolkit::tr(texts::kExcess).arg(number(excess), unitName(target.kind, excess)));
  } else {
    lblExcess_.setText(QString());
  }

  const Milestone level = milestoneOf(value, target.count);
  // A milestone the text has fallen back from is no longer shown.
  if (level < shownMilestone_) {
    lblMilestone_.clearMessage();
    shownMilestone_ = Milestone::Below;
  }
  // Figures for all pages do not jump when another page comes on screen, so only a page target
  // restarts then.
  const bool samePage = target.scope == TargetScope::AllPages || page == shownPage_;
  shownPage_ = page;
  // A new target or page only sets the starting level here, so text that was already past a
  // milestone gets no announcement.
  if (restart_ || !samePage) {
    watch_.restart(level);
    restart_ = false;
    return;
  }
  const Milestone crossed = watch_.update(level);
  if (crossed == Milestone::Below) return;
  shownMilestone_ = crossed;
  lblMilestone_.announce(
      toolkit::tr(crossed == Milestone::Reached ? texts::kTargetReached : texts::kNearTarget)
          .arg(progress));
}

void StatsTarget::setExcessColour(toolkit::Rgb colour) {
  toolkit::setPaletteColour(lblExcess_, QPalette::WindowText, colour);
}

}  // namespace tallybird::ui
