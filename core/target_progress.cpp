// SPDX-License-Identifier: MIT
#include "core/target_progress.h"

#include <algorithm>

namespace tallybird {

// Grades a count against a target and filters the grades into one-time messages.
inline constexpr std::uint64_t kNearPercent = 90;  // %

Milestone milestoneOf(std::uint64_t value, std::uint64_t target) {
  if (target == 0) return Milestone::Below;
  if (value >= target) return Milestone::Reached;
  // For a target of 15, 14 is Near: 1,400 >= 1,350.
  return value * 100 >= target * kNearPercent ? Milestone::Near : Milestone::Below;
}

Milestone MilestoneWatch::update(Milestone level) {
  // A fall lowers said_, so a regained milestone is returned again.
  said_ = std::min(said_, level);
  if (level <= said_) return Milestone::Below;
  said_ = level;
  return level;
}

}  // namespace tallybird
