// Every rule a window calls checks what it is given: input that no window sends (its boxes and
// lists keep to their bounds) is refused, and nothing in the game changes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "files/saved_game.h"
#include "sim/development.h"
#include "sim/expo.h"
#include "sim/hiring.h"
#include "sim/new_project.h"
#include "sim/selection.h"
#include "tests/support/scripted_frontend.h"
#include "views/project_view.h"
#include "views/staff_pages.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;

// A firm with 1000$, its own technology half the maximum, one member of each kind, a five-name
// candidate pool (but for an empty third place among the testers), and a project in each stage: 1
// developing, 2 ready, 3 testing, 4 released.
GameState Firm() {
  // Cash 1000 is the limit that 'quality above the cash' (1001) passes. Own technology 50 against
  // maximum 100 makes 49 too low and 101 too high.
  GameState state;
  state.CurCash = 1000;
  state.MaxTech = 100;
  state.CurTech = 50;
  // Each kind has a single member on project 0, so firing tester 2 points past the end.
  for (auto* staff : {&state.Programmers, &state.Designers, &state.Testers})
    staff->push_back(StaffMember{.Name = "Ann", .Skill = 50, .Pay = 10, .Project = 0});
  // Places 1 to kCandidateCount are filled and place 0 is not, so hire rows 0, -1 and 6 fall
  // outside the pool.
  for (StaffKind kind : {StaffKind::kProgrammer, StaffKind::kDesigner, StaffKind::kTester})
    for (int k = 1; k <= kCandidateCount; ++k)
      CandidatePool(state, kind)[k] = Candidate{"Cand" + std::to_string(k), 10, 100, 5};
  // Clearing the third tester's name gives the 'hire an empty place' case a row inside the bounds
  // that holds nobody.
  CandidatePool(state, StaffKind::kTester)[3].Name.clear();
  for (int16_t stage : {kStageDeveloping, kStageReady, kStageTesting, kStageReleased}) {
    Project p;
    // The name comes from the stage constant, not from the project's number.
    p.Name = "Game" + std::to_string(stage);
    p.Stage = stage;
    state.Projects.push_back(p);
  }
  return state;
}

NewProjectInput Design(double quality, double tech, GenreShares shares = {}) {
  NewProjectInput input;
  input.shares = shares;
  input.quality = quality;
  input.tech = tech;
  input.name = "Probe";
  return input;
}

// A refusal that the rule returns, or nullopt when it did what it was asked.
using Refused = std::optional<std::string>;
// Any nonzero project number counts as success, and otherwise the result's refusal text is passed
// on.
Refused Creating(GameState& state, const NewProjectInput& input) {
  NewProjectResult result = CreateProject(state, input);
  if (result.project != 0) return std::nullopt;
  return result.refusal;
}
// Every result other than kHired becomes a refusal through its text.
Refused Hiring(GameState& state, StaffKind kind, int k) {
  const HireResult result = HireCandidate(state, kind, k);
  if (result == HireResult::kHired) return std::nullopt;
  return std::string(HireRefusalText(result));
}
// Each call chooses the single row 0.
Refused Choosing(GameState& state, int mode, int16_t project) {
  std::string refusal = ApplyStaffSelection(state, mode, project, {0});
  if (refusal.empty()) return std::nullopt;
  return refusal;
}
// Only the publisher and the project vary between calls. The other terms stay fixed, and a fresh
// ScriptedFrontend is used each time.
Refused Signing(GameState& state, int16_t publisher, int16_t project) {
  ScriptedFrontend frontend;
  std::string refusal = AcceptOffer(
      state, frontend, OfferTerms{publisher, project, "Pub", "Game", 500, 20, 0.5f, 100});
  if (refusal.empty()) return std::nullopt;
  return refusal;
}

TEST(RefusedInputs, EveryRuleRefusesWhatNoWindowSendsAndChangesNothing) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<Refused(GameState&)> rule;
  } cases[] = {
      // A negative amount for quality once added its money to the cash.
      {"quality -5000000", [](GameState& s) { return Creating(s, Design(-5e6, 50)); }},
      {"quality -1", [](GameState& s) { return Creating(s, Design(-1, 50)); }},
      {"quality not a number", [](GameState& s) { return Creating(s, Design(kNaN, 50)); }},
      {"quality infinite", [](GameState& s) { return Creating(s, Design(kInf, 50)); }},
      {"quality above the cash", [](GameState& s) { return Creating(s, Design(1001, 50)); }},
      {"technology below the firm's", [](GameState& s) { return Creating(s, Design(0, 49)); }},
      {"technology above 100%", [](GameState& s) { return Creating(s, Design(0, 101)); }},
      {"technology not a number", [](GameState& s) { return Creating(s, Design(0, kNaN)); }},
      {"a negative share",
       [](GameState& s) {
         // The shares add up to 1 (1.5 - 0.5 + 0), so only a check on each share's sign can refuse
         // them.
         return Creating(s, Design(0, 50, {1.5f, -0.5f, 0}));
       }},
      {"shares not adding up to 1",
       [](GameState& s) {
         // Each share is non-negative, but they add up to 0.9, so only the sum check can refuse
         // them.
         return Creating(s, Design(0, 50, {0.5f, 0.2f, 0.2f}));
       }},
      {"a share not a number",
       [](GameState& s) {
         return Creating(s, Design(0, 50, {kNaNf, 0, 0}));
       }},
      {"hire row 0", [](GameState& s) { return Hiring(s, StaffKind::kProgrammer, 0); }},
      {"hire row 6", [](GameState& s) { return Hiring(s, StaffKind::kDesigner, 6); }},
      {"hire row -1", [](GameState& s) { return Hiring(s, StaffKind::kTester, -1); }},
      {"hire an empty place", [](GameState& s) { return Hiring(s, StaffKind::kTester, 3); }},
      {"fire member 0",
       [](GameState& s) -> Refused {
         // FireStaff only reports a bool, so a false result becomes an empty refusal. The loop
         // checks has_value, not the text, so this still counts.
         if (FireStaff(s, StaffKind::kProgrammer, 0)) return std::nullopt;
         return "";
       }},
      {"fire member 2 of 1",
       [](GameState& s) -> Refused {
         if (FireStaff(s, StaffKind::kTester, 2)) return std::nullopt;
         return "";
       }},
      {"team for project -3", [](GameState& s) { return Choosing(s, kSelectDesigners, -3); }},
      {"team for project 5 of 4", [](GameState& s) { return Choosing(s, kSelectProgrammers, 5); }},
      {"team for a game in testing",
       [](GameState& s) { return Choosing(s, kSelectProgrammers, 3); }},
      {"team for a released game", [](GameState& s) { return Choosing(s, kSelectDesigners, 4); }},
      {"testers for a game in development",
       [](GameState& s) { return Choosing(s, kSelectTesters, 1); }},
      {"a team of mode 4", [](GameState& s) { return Choosing(s, 4, 1); }},
      {"select a team for project 5 of 4",
       [](GameState& s) -> Refused {
         // The frontend here has no scripted choices.
         ScriptedFrontend frontend;
         if (SelectTeam(s, frontend, kSelectProgrammers, 5)) return std::nullopt;
         return "";
       }},
      {"select a team for a released game",
       [](GameState& s) -> Refused {
         ScriptedFrontend frontend;
         if (SelectTeam(s, frontend, kSelectDesigners, 4)) return std::nullopt;
         return "";
       }},
      {"sign with publisher 0", [](GameState& s) { return Signing(s, 0, 2); }},
      {"sign with publisher 11", [](GameState& s) { return Signing(s, kPublisherCount + 1, 2); }},
      {"sign game 0", [](GameState& s) { return Signing(s, 1, 0); }},
      {"sign game 5 of 4", [](GameState& s) { return Signing(s, 1, 5); }},
      {"sign a game in development", [](GameState& s) { return Signing(s, 1, 1); }},
      {"sign a released game", [](GameState& s) { return Signing(s, 1, 4); }},
  };
  // Each case runs on a fresh Firm, so one case's changes cannot hide or cause a change in
  // another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState state = Firm();
    // The saved-game text taken before the rule runs is the whole state compared afterwards.
    const std::string before = SavedGameText(state);
    const Refused refused = c.rule(state);
    EXPECT_TRUE(refused.has_value());
    EXPECT_EQ(SavedGameText(state), before);
    // Cash is checked again on its own, against the starting 1000.
    EXPECT_EQ(state.CurCash, 1000);
  }
}

TEST(RefusedInputs, TheSameRulesDoTheirWorkOnWhatAWindowSends) {
  GameState state = Firm();
  EXPECT_EQ(Hiring(state, StaffKind::kDesigner, 5), std::nullopt);
  // Cash reaching 0 shows that both the hire and the 900 of quality money came out of the 1000.
  EXPECT_EQ(Creating(state, Design(900, 100, {0.25f, 0.25f, 0.5f})), std::nullopt);
  EXPECT_EQ(state.CurCash, 0);
  // Testers may join project 3 because it is in testing.
  EXPECT_EQ(Choosing(state, kSelectTesters, 3), std::nullopt);
  EXPECT_EQ(Choosing(state, kSelectProgrammers, 0), std::nullopt);  // off every project
  // With no project chosen in the projects window, the chosen members leave their projects.
  ASSERT_EQ(Choosing(state, kSelectDesigners, 1), std::nullopt);
  ScriptedFrontend frontend;
  // Row 0 is scripted as the one answer the frontend gives to SelectTeam.
  frontend.choices = {{0}};
  EXPECT_TRUE(SelectTeam(state, frontend, kSelectDesigners, 0));
  EXPECT_EQ(state.Designers[0].Project, 0);
  // kPublisherCount is accepted, while kPublisherCount + 1 was refused above. Project 2, the ready
  // game, then moves to the contract stage.
  EXPECT_EQ(Signing(state, kPublisherCount, 2), std::nullopt);
  EXPECT_EQ(state.Projects[2].Stage, kStageContract);
  // A firm whose own technology is above the maximum designs at its own.
  state.CurTech = 150;
  EXPECT_EQ(Creating(state, Design(0, 150)), std::nullopt);
}

// Beta-testing weeks come from a typed reply: whatever is typed, the weeks are a count the
// turn can run down.
TEST(RefusedInputs, BetaWeeksAreNeverNegativeOrBeyondTheirField) {
  // A cancelled reply gives 0. '1e400' and '70000' cap at 32767, while negative replies and 'nan'
  // give 0. '2.5' drops its fraction to 2, and ' 3 weeks' gives 3 despite the leading space and
  // trailing words.
  const struct {
    std::optional<std::string> reply;
    int16_t weeks;
  } cases[] = {{std::nullopt, 0}, {"-5", 0},        {"nan", 0}, {"1e400", 32767},
               {"-1e400", 0},     {"70000", 32767}, {"2.5", 2}, {" 3 weeks", 3}};
  // A cancelled reply is shown as '(cancelled)' in the failure message.
  for (const auto& c : cases)
    EXPECT_EQ(BetaWeeksFromReply(c.reply), c.weeks) << c.reply.value_or("(cancelled)");
}

}  // namespace
}  // namespace kbx
