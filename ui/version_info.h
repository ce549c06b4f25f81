// SPDX-License-Identifier: MIT
// The program's version information, which the about box shows. The version numbers come
// from the build's project version.
#pragma once

#include <QString>

namespace tallybird::ui {

inline constexpr const char* kCompanyName = "Brindlewood";
inline constexpr const char* kProductName = "Tallybird";
inline constexpr const char* kApplicationTitle = "Tallybird";

// The version, "<major>.<minor>.<revision>".
QString versionNumber();

// The about box's text: the company, CR LF, then the product and its version,
// "Tallybird: Versión <major>.<minor>.<revision>".
QString aboutText();

}  // namespace tallybird::ui
