// SPDX-License-Identifier: MIT
#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "toolkit/label.h"
#include "toolkit/panel.h"

namespace tallybird::toolkit {
namespace {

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
    GestureAction{Gesture::Click, "Press", "Clic"},
    GestureAction{Gesture::DoubleClick, "DoubleClick", "Doble clic"},
    GestureAction{Gesture::RightClick, "RightClick", "Clic derecho"},
};

// Static storage matters here: kRoleReadings keeps spans into these arrays, not copies.
constexpr std::array kButtonGestures{Gesture::Click, Gesture::RightClick};
constexpr std::array kTabGestures{Gesture::Click, Gesture::DoubleClick, Gesture::RightClick};

struct RoleReading {
  ReaderRole role;
  QAccessible::Role read;             // what readers call it
  std::span<const Gesture> gestures;  // its actions
};

constexpr std::array kRoleReadings{
    RoleReading{ReaderRole::Text, QAccessible::StaticText, {}},
    RoleReading{ReaderRole::Button, QAccessible::Button, kButtonGestures},
    RoleReading{ReaderRole::PageTab, QAccessible::PageTab, kTabGestures},
};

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

// Matches the English name exactly, case included; an unknown name gives null, which callers test
// for.
const GestureAction* actionNamed(const QString& name) {
  const auto found = std::find_if(kGestureActions.begin(), kGestureActions.end(),
                                  [&name](const GestureAction& a) { return name == a.name; });
  return found == kGestureActions.end() ? nullptr : &*found;
}

// A label as its role makes it: a button or a tab offers its gestures, plain text none.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override { return readingOf(label().readerRole()).read; }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Only page tabs report selection; a button or plain text keeps the base state.
    if (label().readerRole() == ReaderRole::PageTab) {
      state.selectable = true;
      state.selected = label().isSelected();
    }
    return state;
  }

  // The name given to the label, else its caption as it reads.
  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // The caption stands in for the name only; an empty description, for instance, stays empty.
    if (kind == QAccessible::Name && text.isEmpty()) text = label().text();
    return text;
  }

  QStringList actionNames() const override {
    QStringList names;
    for (Gesture gesture : readingOf(label().readerRole()).gestures) {
      names << QString::fromLatin1(actionOf(gesture).name);
    }
    return names;
  }

  QString localizedActionName(const QString& name) const override {
    const GestureAction* action = actionNamed(name);
    return action != nullptr ? QString::fromUtf8(action->spanish) : QString();
  }

  QString localizedActionDescription(const QString& name) const override {
    return localizedActionName(name);
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  void doAction(const QString& name) override {
    const GestureAction* action = actionNamed(name);
    // A known name is not enough, the label's role must offer it too: "DoubleClick" on a button is
    // found in the table but does nothing.
    if (action != nullptr && actionNames().contains(name)) label().perform(action->gesture);
  }

 private:
  // The cast holds because the constructor accepts only a Label.
  Label& label() const { return *static_cast<Label*>(widget()); }
};

// A panel whose controls read from the top, and from the left within a row, whatever their
// stacking order.
class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

  // Uses the same order as indexOfChild, so an index from one fits the other while the layout
  // stands still.
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = inScreenOrder();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(inScreenOrder().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> inScreenOrder() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      // The base class is named explicitly: the override of child calls this method, so a plain
      // call would recurse without end.
      children << QAccessibleWidget::child(i);
    }
    // A panel's accessible children are its child widgets.
    const auto place = [](const QAccessibleInterface* child) {
      const QRect box = static_cast<const QWidget*>(child->object())->geometry();
      // Top decides first, left only between equal tops: (top 0, left 300) comes before (40, 0),
      // and a control one pixel lower counts as a later row.
      return std::pair(box.top(), box.left());
    };
    // Stable, so controls at the same place keep Qt's order.
    std::stable_sort(children.begin(), children.end(),
                     [&place](auto* a, auto* b) { return place(a) < place(b); });
    return children;
  }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  if (className == QLatin1String(Label::staticMetaObject.className())) {
    return new LabelAccessible(static_cast<Label*>(object));
  }
  if (className == QLatin1String(Panel::staticMetaObject.className())) {
    return new PanelAccessible(static_cast<Panel*>(object));
  }
  // Null leaves other classes to the remaining factories and Qt's own.
  return nullptr;
}

}  // namespace

void installAccessibility() {
  // A local static is initialised on the first call only; its value is not read.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(interfaceFor);
    return true;
  }();
}

}  // namespace tallybird::toolkit
