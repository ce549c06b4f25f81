// SPDX-License-Identifier: MIT
#include "readers/xml_part.h"

namespace tallybird::readers {

QString attribute(const QXmlStreamReader& xml, QStringView name) {
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    if (a.name() == name) return a.value().toString();
  }
  return {};
}

}  // namespace tallybird::readers
