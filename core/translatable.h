// SPDX-License-Identifier: MIT
// Marks a user-visible text of standard C++ code for Qt's translation tools without needing Qt:
// lupdate reads QT_TRANSLATE_NOOP("tallybird", "...") wherever it stands, and the text itself is
// the macro's value. The definition is Qt's own, so a file that also includes Qt compiles alike.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
