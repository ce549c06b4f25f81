// SPDX-License-Identifier: MIT
// Fonts by the names the window design uses, falling back to the desktop's sans-serif.
#pragma once

#include <QFont>
#include <QString>

namespace tallybird::toolkit {

inline constexpr int kLight = 300;
inline constexpr int kRegular = 400;
inline constexpr int kSemibold = 600;
inline constexpr int kBold = 700;

// `family` at `points` with `weight` (300 light .. 700 bold); a family the system lacks
// falls back to the desktop's sans-serif. Whether it has the family is asked once per process.
QFont designFont(const QString& family, double points, int weight = kRegular);

}  // namespace tallybird::toolkit
