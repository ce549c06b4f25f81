// SPDX-License-Identifier: MIT
#include "toolkit/notice.h"

#include "toolkit/accessibility.h"

namespace tallybird::toolkit {

Notice::Notice(QWidget* parent, const QString& objectName) : QLabel(parent) {
  installAccessibility();
  setObjectName(objectName);
  // Hidden while it has nothing to say, so that readers do not hear an empty notification as
  // its window appears; its place in the layout stays.
  QSizePolicy keepsPlace = sizePolicy();
  keepsPlace.setRetainSizeWhenHidden(true);
  setSizePolicy(keepsPlace);
  hide();
}

void Notice::announce(const QString& message) {
  setText(message);
  hide();  // shown again, so that readers hear it appear
  show();
}

void Notice::clearMessage() {
  setText(QString());
  hide();
}

}  // namespace tallybird::toolkit
