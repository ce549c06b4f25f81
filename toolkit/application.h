// SPDX-License-Identifier: MIT
// What the program sets up once on the application object.
#pragma once

class QApplication;

namespace tallybird::toolkit {

// Loads Qt's Spanish translations, so the widgets' own texts (the text box's context menu)
// read in Spanish, names the application "Tallybird", gives the desktop the name of its
// desktop entry, so its windows are grouped under the launcher's icon, and lays every window
// out left to right.
void setUpApplication(QApplication& app);

}  // namespace tallybird::toolkit
