// SPDX-License-Identifier: MIT
// What the XML readers share: a QXmlStreamReader over bytes in memory, which fetches nothing
// and bounds what an entity expands to, and the error its end leaves.
#pragma once

#include <QByteArray>
#include <QXmlStreamReader>
#include <string_view>

#include "readers/document.h"

namespace tallybird::readers {

// The bytes as a QByteArray that does not copy them: `bytes` must outlive it.
[[nodiscard]] inline QByteArray rawBytes(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Damaged when `xml` stopped at an error, None otherwise.
[[nodiscard]] inline ReadError endOf(const QXmlStreamReader& xml) {
  return xml.hasError() ? ReadError::Damaged : ReadError::None;
}

// The value of the attribute `name` (in any namespace) of the element `xml` is on.
[[nodiscard]] QString attribute(const QXmlStreamReader& xml, QStringView name);

}  // namespace tallybird::readers
