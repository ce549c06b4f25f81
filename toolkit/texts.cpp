// SPDX-License-Identifier: MIT
#include "toolkit/texts.h"

#include <QCoreApplication>

namespace tallybird::toolkit {

// Looks `text` up on every call, so a newly installed translator affects later calls only.
QString tr(const char* text) { return QCoreApplication::translate("tallybird", text); }

}  // namespace tallybird::toolkit
