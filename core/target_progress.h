// SPDX-License-Identifier: MIT
// A writing target and how far a text has come towards it: the milestones at 90 % and 100 %,
// each said once when it is crossed and again only after the text fell back below it.
#pragma once

#include <cstdint>

namespace tallybird {

enum class TargetKind { Words, Characters };
enum class TargetScope { Page, AllPages };

struct Target {
  std::uint64_t count = 0;  // 0: no target
  TargetKind kind = TargetKind::Words;
  TargetScope scope = TargetScope::Page;
  friend bool operator==(const Target&, const Target&) = default;
};

// Ordered: a later milestone lies further on.
enum class Milestone { Below, Near, Reached };

// Reached from the target on, Near from 90 % of it on, Below otherwise; Below for no target.
[[nodiscard]] Milestone milestoneOf(std::uint64_t value, std::uint64_t target);

class MilestoneWatch {
 public:
  // Watches on from `level` without saying it: after the target or the page watched changed.
  void restart(Milestone level) { said_ = level; }

  // The milestone to say now that the text is at `level`: the level, when it is further on
  // than any said since the text last fell below it; Below when there is nothing to say.
  [[nodiscard]] Milestone update(Milestone level);

 private:
  Milestone said_ = Milestone::Below;
};

}  // namespace tallybird
