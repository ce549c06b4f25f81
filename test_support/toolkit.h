// SPDX-License-Identifier: MIT
// What the Qt tests of every layer share: texts between the program's 16-bit units and Qt's,
// colours as QCOMPARE prints them, and files dropped on a text box.
#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMetaType>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>
#include <string_view>

#include "toolkit/rgb.h"
#include "toolkit/text_box.h"

namespace tallybird::toolkit {

// How QCOMPARE prints a colour.
inline char* toString(const Rgb& c) {
  return qstrdup(QString("RGB(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b).toUtf8().constData());
}

}  // namespace tallybird::toolkit

Q_DECLARE_METATYPE(tallybird::toolkit::Rgb)

namespace tallybird::testing {

// The same 16-bit units as a QString.
inline QString q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The 16-bit units of `text`.
inline std::u16string u(const QString& text) { return text.toStdU16String(); }

// Drags the files at `paths` over `box` and drops them in its middle, as a file manager does.
inline void dropFilesOn(toolkit::TextBox& box, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPoint at = box.viewport()->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box.viewport(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box.viewport(), &drop);
}

}  // namespace tallybird::testing
