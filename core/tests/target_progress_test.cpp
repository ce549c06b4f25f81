// SPDX-License-Identifier: MIT
#include "core/target_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallybird {
namespace {

// Of 500, 90 percent is 450, so 449 stays below and 499 is still only near. A target of 1 has no
// whole figure from 90 percent up to the target, so it goes straight from Below to Reached.
TEST(MilestoneOf, shouldPlaceTheThresholdsAtNinetyAndAHundredPercent) {
  EXPECT_EQ(milestoneOf(449, 500), Milestone::Below);
  EXPECT_EQ(milestoneOf(450, 500), Milestone::Near);
  EXPECT_EQ(milestoneOf(499, 500), Milestone::Near);
  EXPECT_EQ(milestoneOf(500, 500), Milestone::Reached);
  EXPECT_EQ(milestoneOf(9000, 500), Milestone::Reached);
  EXPECT_EQ(milestoneOf(0, 1), Milestone::Below);
  EXPECT_EQ(milestoneOf(1, 1), Milestone::Reached);
  EXPECT_EQ(milestoneOf(0, 0), Milestone::Below);  // no target
  EXPECT_EQ(milestoneOf(9, 10), Milestone::Near);
}

// The two lists run side by side, one entry of `said` for each of `values`. Below in `said` means
// that the change announces nothing, whatever level the text is at.
struct WatchCase {
  const char* name;
  std::vector<std::uint64_t> values;  // the text's figure after each change, of a target of 100
  std::vector<Milestone> said;        // what each change says
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of WatchCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class MilestoneWatchShould : public ::testing::TestWithParam<WatchCase> {};

TEST_P(MilestoneWatchShould, sayEachCrossingOnce) {
  // One watch goes through all the values, as each answer depends on the levels before it.
  MilestoneWatch watch;
  std::vector<Milestone> said;
  for (std::uint64_t value : GetParam().values)
    said.push_back(watch.update(milestoneOf(value, 100)));
  EXPECT_EQ(said, GetParam().said);
}

constexpr Milestone B = Milestone::Below;
constexpr Milestone N = Milestone::Near;
constexpr Milestone R = Milestone::Reached;

// The paste from 10 to 120 crosses both thresholds and says only the higher; falling to 95
// afterwards is silent, since Near is then reached from above. In the wobbling case 99 lowers the
// level to Near without a word, which is why the next 100 is a crossing again and the 100 after it
// is not.
INSTANTIATE_TEST_SUITE_P(
    Typing, MilestoneWatchShould,
    ::testing::Values(WatchCase{"typingUpPastBoth",
                                {88, 89, 90, 91, 99, 100, 101, 150},
                                {B, B, N, B, B, R, B, B}},
                      WatchCase{"aPasteAcrossBothSaysOnlyTheTarget", {10, 120, 95}, {B, R, B}},
                      WatchCase{"wobblingAtTheTargetSaysItAgainOnlyAfterFallingBelow",
                                {100, 99, 100, 100, 101},
                                {R, B, R, B, B}},
                      WatchCase{"fallingBelowNinetySaysNinetyAgain",
                                {90, 89, 90, 95, 80, 100},
                                {N, B, N, B, B, R}},
                      WatchCase{"anEmptyPageSaysNothing", {0, 0}, {B, B}}),
    [](const auto& info) { return info.param.name; });

TEST(MilestoneWatch, shouldNotSayTheLevelItRestartedFrom) {
  MilestoneWatch watch;
  // Restarting takes the level as already known, so the first update at the same level is no
  // crossing.
  watch.restart(Milestone::Reached);
  EXPECT_EQ(watch.update(Milestone::Reached), Milestone::Below);
  // A fall says nothing but is remembered, which makes the next Reached worth saying.
  EXPECT_EQ(watch.update(Milestone::Near), Milestone::Below);
  EXPECT_EQ(watch.update(Milestone::Reached), Milestone::Reached);
}

}  // namespace
}  // namespace tallybird
