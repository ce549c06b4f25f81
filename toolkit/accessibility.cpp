// SPDX-License-Identifier: MIT
#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/panel.h"
#include "toolkit/texts.h"

namespace tallybird::toolkit {
namespace {

constexpr const char* kReadingOrder = "readingOrder";  // the window's property that holds it

// Gives labels and panels their own accessibility interfaces. installAccessibility registers a
// factory; when Qt asks it about an object, it matches the class name and builds the label or
// panel interface. A label's interface looks its current reader role up in constant tables, which
// give the role readers see and the gestures offered as actions; an action asked for by name is
// turned back into a gesture and performed on the label. A panel's interface sorts its children by
// position each time it is asked.
struct GestureAction {
  Gesture gesture;
  const char* name;     // the action's name; "Press" is the one readers know as the click
  const char* spanish;  // the name readers show
};

constexpr std::array kGestureActions{
    GestureAction{Gesture::Click, "Press", texts::kClick},
    GestureAction{Gesture::DoubleClick, "DoubleClick", texts::kDoubleClick},
    GestureAction{Gesture::RightClick, "RightClick", texts::kRightClick},
};

// Static storage matters here: kRoleReadings keeps spans into these arrays, not copies.
constexpr std::array kButtonGestures{Gesture::Click, Gesture::RightClick};
constexpr std::array kTabGestures{Gesture::Click, Gesture::DoubleClick, Gesture::RightClick};

struct RoleReading {
  ReaderRole role;
  QAccessible::Role read;             // what readers call it
  std::span<const Gesture> gestures;  // its actions; a label that has some can take the focus
  bool checkable = false;             // read as pressed while checked
};

constexpr std::array kRoleReadings{
    RoleReading{ReaderRole::Text, QAccessible::StaticText, {}},
    RoleReading{ReaderRole::Button, QAccessible::Button, kButtonGestures},
    RoleReading{ReaderRole::ToggleButton, QAccessible::Button, kButtonGestures, true},
    RoleReading{ReaderRole::PageTab, QAccessible::PageTab, kTabGestures},
    RoleReading{ReaderRole::None, QAccessible::NoRole, {}},
};
static_assert(kRoleReadings.size() == static_cast<std::size_t>(ReaderRole::None) + 1,
              "every reader role needs its row");

// Each ReaderRole needs a row in kRoleReadings, because the search result is dereferenced without
// a test for the end.
const RoleReading& readingOf(ReaderRole role) {
  return *std::find_if(kRoleReadings.begin(), kRoleReadings.end(),
                       [role](const RoleReading& r) { return r.role == role; });
}

const GestureAction& actionOf(Gesture gesture) {
  return *std::find_if(kGestureActions.begin(), kGestureActions.end(),
                       [gesture](const GestureAction& a) { return a.gesture == gesture; });
}

const GestureAction* actionNamed(const QString& name) {
  const auto* const found =
      std::find_if(kGestureActions.begin(), kGestureActions.end(),
                   [&name](const GestureAction& a) { return name == a.name; });
  return found == kGestureActions.end() ? nullptr : &*found;
}

// Whether `widget` is drawn: no panel it lies on is kept undrawn. Readers read it as hidden
// otherwise.
bool drawn(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const auto* panel = qobject_cast<const Panel*>(widget);
    if (panel != nullptr && !panel->isDrawn()) return false;
  }
  return true;
}

// A label as its role makes it: a button or a tab offers its gestures, plain text none.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label) {}

  [[nodiscard]] QAccessible::Role role() const override {
    return readingOf(label().readerRole()).read;
  }

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!drawn(widget())) state.invisible = true;
    const RoleReading& reading = readingOf(label().readerRole());
    if (!reading.gestures.empty()) state.focusable = true;
    if (reading.checkable) {
      state.checkable = true;
      state.checked = label().isChecked();
      state.pressed = label().isChecked();
    }
    if (label().readerRole() == ReaderRole::PageTab) {
      state.selectable = true;
      state.selected = label().isSelected();
    }
    return state;
  }

  // The name given to the label, else its caption as it reads; no description that only says
  // the name again (a button named by its tooltip).
  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = label().text();
    if (kind == QAccessible::Description &&
        text.trimmed() == this->text(QAccessible::Name).trimmed()) {
      text.clear();
    }
    return text;
  }

  [[nodiscard]] QStringList actionNames() const override {
    QStringList names;
    for (Gesture gesture : readingOf(label().readerRole()).gestures) {
      names << QString::fromLatin1(actionOf(gesture).name);
    }
    return names;
  }

  [[nodiscard]] QString localizedActionName(const QString& name) const override {
    const GestureAction* action = actionNamed(name);
    return action != nullptr ? toolkit::tr(action->spanish) : QString();
  }

  [[nodiscard]] QString localizedActionDescription(const QString& name) const override {
    return localizedActionName(name);
  }

  [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

  void doAction(const QString& name) override {
    const GestureAction* action = actionNamed(name);
    // A known name is not enough, the label's role must offer it too: "DoubleClick" on a button is
    // found in the table but does nothing.
    if (action != nullptr && actionNames().contains(name)) label().perform(action->gesture);
  }

 private:
  [[nodiscard]] Label& label() const { return *static_cast<Label*>(widget()); }
};

// Whether readers skip the control `child`: a line, or a label that is only a decoration.
bool hiddenFromReaders(const QAccessibleInterface* child) {
  const QObject* object = child->object();
  if (qobject_cast<const Line*>(object) != nullptr) return true;
  const auto* label = qobject_cast<const Label*>(object);
  return label != nullptr && label->readerRole() == ReaderRole::None;
}

// A container whose controls read in the order `ordered` puts them, without the ones readers
// skip.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  [[nodiscard]] int childCount() const override { return static_cast<int>(readChildren().size()); }

  [[nodiscard]] QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = readChildren();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(readChildren().indexOf(child));
  }

 protected:
  // Puts `children` (the container's child widgets') in the order they read.
  virtual void order(QList<QAccessibleInterface*>& children) const = 0;

 private:
  [[nodiscard]] QList<QAccessibleInterface*> readChildren() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (!hiddenFromReaders(child)) children << child;
    }
    order(children);
    return children;
  }
};

// A panel whose controls read from the top, and from the left within a row, whatever their
// stacking order.
class PanelAccessible : public ContainerAccessible {
 public:
  explicit PanelAccessible(Panel* panel) : ContainerAccessible(panel, QAccessible::Pane) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = ContainerAccessible::state();
    if (!drawn(widget())) state.invisible = true;
    return state;
  }

 protected:
  void order(QList<QAccessibleInterface*>& children) const override {
    const auto place = [](const QAccessibleInterface* child) {
      const QRect box = static_cast<const QWidget*>(child->object())->geometry();
      return std::pair(box.top(), box.left());
    };
    std::stable_sort(children.begin(), children.end(),
                     [&place](auto* a, auto* b) { return place(a) < place(b); });
  }
};

// A window, read as a frame: the controls of its reading order first, in that order.
class FormAccessible : public ContainerAccessible {
 public:
  explicit FormAccessible(QWidget* form) : ContainerAccessible(form, QAccessible::Window) {}

 protected:
  void order(QList<QAccessibleInterface*>& children) const override {
    const auto first = widget()->property(kReadingOrder).value<QObjectList>();
    const auto rank = [&first](const QAccessibleInterface* child) {
      const qsizetype at = first.indexOf(child->object());
      return at < 0 ? first.size() : at;
    };
    std::stable_sort(children.begin(), children.end(),
                     [&rank](auto* a, auto* b) { return rank(a) < rank(b); });
  }
};

// A notice, read as a notification named by its message.
class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QLabel* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}

  [[nodiscard]] QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  if (className == QLatin1String(Label::staticMetaObject.className())) {
    return new LabelAccessible(static_cast<Label*>(object));
  }
  // A notice is a label (whose class is named here, as the notice's own code uses this file).
  if (className == QLatin1String("tallybird::toolkit::Notice")) {
    return new NoticeAccessible(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String(Panel::staticMetaObject.className())) {
    return new PanelAccessible(static_cast<Panel*>(object));
  }
  // Every window of the program is a form (whose class is named here, as the form's own
  // code uses this file).
  if (className == QLatin1String("tallybird::toolkit::Form")) {
    return new FormAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void setReadingOrder(QWidget& window, std::initializer_list<QWidget*> first) {
  QObjectList order;
  for (QWidget* control : first) order << control;
  window.setProperty(kReadingOrder, QVariant::fromValue(order));
}

void installAccessibility() {
  // A local static is initialised on the first call only; its value is not read.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(interfaceFor);
    return true;
  }();
}

}  // namespace tallybird::toolkit
