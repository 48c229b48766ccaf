#include "views/hire_yield.h"

#include <gtest/gtest.h>

#include "core/staff.h"
#include "sim/development.h"
#include "sim/hiring.h"
#include "sim/selection.h"

namespace kbx {
namespace {

Tuning ShippedLikeTuning() {
  Tuning t;
  t.PrgAPay = 10, t.PrgPay = 2, t.DesAPay = 10, t.DesPay = 2, t.QAAPay = 8, t.QAPay = 2;
  t.PrgAnnounce = 0.5f, t.DesAnnounce = 0.5f;
  t.PrgBugsMod = 3, t.QABugsMod = 5;
  t.Maintenance = 20;
  return t;
}

// A candidate of `skill` whose money was drawn as a new game draws it.
Candidate CandidateOf(GameState& state, int kind, int16_t skill) {
  const Tuning& t = state.tuning;
  const int16_t feeFactor = kind == kSelectProgrammers ? t.PrgAPay
                            : kind == kSelectDesigners ? t.DesAPay
                                                       : t.QAAPay;
  const int16_t wageFactor = kind == kSelectProgrammers ? t.PrgPay
                             : kind == kSelectDesigners ? t.DesPay
                                                        : t.QAPay;
  Candidate c;
  c.Name = "Newcomer";
  c.Skill = skill;
  c.HireFee = PayFor(skill, feeFactor, state.rng.RandomFactor());
  c.Pay = PayFor(skill, wageFactor, state.rng.RandomFactor());
  return c;
}

struct YieldCase {
  int kind;
  int16_t skill;
};

class HireYieldAgainstRealWeeks : public ::testing::TestWithParam<YieldCase> {};

// The window's figures for a candidate, against what he does once hired: his points (or bugs
// removed) and bugs averaged over real weeks lie within the range his money allows.
TEST_P(HireYieldAgainstRealWeeks, AverageWeekLiesInTheShownRange) {
  const YieldCase c = GetParam();
  GameState state;
  state.rng.Seed(100 + c.skill);
  state.tuning = ShippedLikeTuning();
  const Candidate candidate = CandidateOf(state, c.kind, c.skill);
  const std::optional<HireYield> yield = YieldOfCandidate(state.tuning, c.kind, candidate);
  ASSERT_TRUE(yield);
  ASSERT_LE(yield->skills.low, c.skill);
  ASSERT_GE(yield->skills.high, c.skill);
  ASSERT_TRUE(yield->weeklyCost);
  EXPECT_EQ(*yield->weeklyCost, candidate.Pay + 20);

  // A project far from done, in development for programmers and designers, in testing with
  // bugs to spare for a tester.
  Project p;
  p.Name = "Long";
  p.Stage = c.kind == kSelectTesters ? kStageTesting : kStageContract;
  p.PrgNeeded = p.DesNeeded = 1'000'000'000;
  p.Bugs = 1'000'000;
  state.Projects.push_back(p);
  std::vector<StaffMember>& staff = c.kind == kSelectProgrammers ? state.Programmers
                                    : c.kind == kSelectDesigners ? state.Designers
                                                                 : state.Testers;
  staff.push_back(StaffMember{"Newcomer", c.skill, candidate.Pay, 1});

  constexpr int kWeeks = 600;
  for (int w = 0; w < kWeeks; ++w) DevelopmentStep(state);
  const Project& done = state.Projects[1];
  const double slack = 1.08;  // a few standard errors of 600 weeks' average
  if (c.kind == kSelectTesters) {
    const double removed = static_cast<double>(1'000'000 - done.Bugs) / kWeeks;
    EXPECT_GE(removed * slack, yield->workLow);
    EXPECT_LE(removed, yield->workHigh * slack);
    return;
  }
  const double points =
      static_cast<double>(c.kind == kSelectProgrammers ? done.PrgDone : done.DesDone) / kWeeks;
  EXPECT_GE(points * slack, yield->workLow);
  EXPECT_LE(points, yield->workHigh * slack);
  if (c.kind == kSelectProgrammers) {
    const double bugs = static_cast<double>(done.Bugs - 1'000'000) / kWeeks;
    EXPECT_GE(bugs + 0.1, yield->bugsLow);
    EXPECT_LE(bugs, yield->bugsHigh + 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HireYieldAgainstRealWeeks,
    ::testing::Values(YieldCase{kSelectProgrammers, 12}, YieldCase{kSelectProgrammers, 55},
                      YieldCase{kSelectProgrammers, 93}, YieldCase{kSelectDesigners, 30},
                      YieldCase{kSelectDesigners, 80}, YieldCase{kSelectTesters, 20},
                      YieldCase{kSelectTesters, 70}));

TEST(HireYield, LinesCompareCandidatesAndSayCannotEstimateWithoutACost) {
  Tuning t = ShippedLikeTuning();
  Candidate c;
  c.HireFee = 500, c.Pay = 100;  // skill about 34 to 100 on fee, 34 to 100 on wage
  const std::optional<HireYield> y = YieldOfCandidate(t, kSelectProgrammers, c);
  ASSERT_TRUE(y);
  const std::vector<std::string> lines = HireYieldLines(y, kSelectProgrammers);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "120$ a week (wage 100$ + 20$)");
  EXPECT_NE(lines[1].find(" points, "), std::string::npos);
  EXPECT_NE(lines[2].find("points per $"), std::string::npos);

  // Zero wages and zero running costs: nothing to divide by.
  t.Maintenance = 0;
  c.Pay = 0;
  t.PrgPay = 0;
  const std::optional<HireYield> free = YieldOfCandidate(t, kSelectProgrammers, c);
  ASSERT_TRUE(free);
  EXPECT_FALSE(free->weeklyCost);
  EXPECT_FALSE(free->PerDollar());
  const std::vector<std::string> freeLines = HireYieldLines(free, kSelectProgrammers);
  EXPECT_EQ(freeLines[0], "Weekly cost: cannot estimate");
  EXPECT_EQ(freeLines[2], "Per dollar: cannot estimate");
  EXPECT_EQ(HireYieldLines(std::nullopt, kSelectTesters),
            std::vector<std::string>{"Cost and work: cannot estimate (skill not known)"});
}

}  // namespace
}  // namespace kbx
