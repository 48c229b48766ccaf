/*
 * Checks that player commands and frontend answers turn into single text lines and back without
 * loss, and that commands act through the game rules. CommandLine and ParseCommandLine form a
 * round trip: a line written, parsed and written again must come out the same, and malformed lines
 * parse to nothing. CarryOut works on a GameState with a ScriptedFrontend, whose scripted
 * confirmations decide any question a command asks. RecordingFrontend passes each answer from a
 * player frontend to a callback; AnswerLine and ParseAnswerLine carry those answers as lines into
 * a ReplayFrontend, which gives them back in the same order.
 */
#include "sim/commands.h"

#include <gtest/gtest.h>

#include "sim/recorded_answers.h"
#include "sim/selection.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

// Values that are hard to keep in text: shares not exact in binary, doubles with many significant
// digits, and a name with accents, a percent sign, CR/LF and trailing spaces.
NewProjectInput OddInput() {
  NewProjectInput input;
  input.shares = {0.1f, 0.3f, 0.6f};
  input.quality = 1234.5678901234567;
  input.tech = 33.333333333333336;
  input.compatible = true;
  input.name = "Hé 100% \r\n Zürich  ";
  return input;
}

// Every command survives its line: written, read back and written again gives the same line.
TEST(CommandLineTest, EveryCommandReadsBackToTheSameLine) {
  // One of each command kind, including edge values: an empty team, a default project input, the
  // largest 64-bit seed and an empty skill text.
  const std::vector<Command> commands = {
      HireCommand{StaffKind::kDesigner, 3},
      FireCommand{StaffKind::kTester, 12},
      StartProjectCommand{OddInput()},
      StartProjectCommand{NewProjectInput{}},
      ChooseTeamCommand{kSelectProgrammers, 4, {0, 2, 5}},
      ChooseTeamCommand{kSelectTesters, 0, {}},
      EndWeekCommand{},
      SaveCommand{},
      LoadCommand{},
      NewGameCommand{"<HARD>", 18446744073709551615ull},
      NewGameCommand{"", 7},
  };
  for (const Command& command : commands) {
    const std::string line = CommandLine(command);
    SCOPED_TRACE(line);
    // The name's line breaks must be encoded, or a command would spill over several lines.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    const std::optional<Command> back = ParseCommandLine(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->index(), command.index());
    EXPECT_EQ(CommandLine(*back), line);
  }
  // Fractions come back to the same bits, and the name with its line breaks and percent sign.
  const auto back = ParseCommandLine(CommandLine(StartProjectCommand{OddInput()}));
  // Exact equality on doubles and floats checks that the bits come back unchanged, not just close
  // values.
  const NewProjectInput& in = std::get<StartProjectCommand>(*back).input;
  EXPECT_EQ(in.quality, OddInput().quality);
  EXPECT_EQ(in.tech, OddInput().tech);
  EXPECT_EQ(in.shares.Logic, OddInput().shares.Logic);
  EXPECT_EQ(in.name, OddInput().name);
  EXPECT_TRUE(in.compatible);
}

// Refused are missing or extra fields, unknown staff kinds or verbs, junk after a number, negative
// values, an empty list entry, a comma decimal, a bad percent escape and raw non-ASCII bytes.
TEST(CommandLineTest, DamagedLinesAreRefused) {
  for (const char* line :
       {"", "hire", "hire programmer", "hire boss 1", "hire programmer 1x", "fire designer -",
        "endweek now", "team 1 2", "team 1 2 0,,1", "team 1 2 -1", "project 1 0 0 0 0 2 x",
        "project 1 0 0 0 0 1", "project 1 0 0 0,5 0 1 x", "project 1 0 0 0 0 1 bad%zz",
        "newgame -1 <EASY>", "newgame 1", "dance 1 2",
        "hire programmer \x9d"
        "1",
        "project 1 0 0 0 0 \xc3\xa9 x"}) {
    EXPECT_FALSE(ParseCommandLine(line).has_value()) << line;
  }
}

// A command does what the rule it names does, and a refusal changes nothing.
TEST(CarryOutTest, CommandsGoThroughTheRules) {
  GameState state = test::SimState();
  state.CurCash = 100000;
  state.PrgCandidates[2] = Candidate{"Bo", 40, 500, 100};
  test::ScriptedFrontend frontend;

  CommandOutcome hired = CarryOut(state, frontend, HireCommand{StaffKind::kProgrammer, 2});
  EXPECT_TRUE(hired.done);
  EXPECT_EQ(hired.hire, HireResult::kHired);
  EXPECT_EQ(state.Programmers.size(), 1u);
  // The same candidate slot cannot be hired twice.
  EXPECT_EQ(CarryOut(state, frontend, HireCommand{StaffKind::kProgrammer, 2}).hire,
            HireResult::kAlreadyHired);

  NewProjectInput input;
  input.name = "Orb";
  input.tech = TechMinimum(state);
  const CommandOutcome started = CarryOut(state, frontend, StartProjectCommand{input});
  ASSERT_TRUE(started.done);
  EXPECT_EQ(state.Projects[started.project].Name, "Orb");

  EXPECT_TRUE(
      CarryOut(state, frontend, ChooseTeamCommand{kSelectProgrammers, started.project, {0}}).done);
  EXPECT_EQ(test::ProjectsOf(state.Programmers), std::vector<int16_t>{started.project});
  // A selection kind of 9 is refused.
  EXPECT_FALSE(CarryOut(state, frontend, ChooseTeamCommand{9, started.project, {0}}).done);

  // Firing uses the staff list position, which starts at 1: the only programmer is 1, so 2 is
  // refused even though he came from candidate slot 2.
  EXPECT_FALSE(CarryOut(state, frontend, FireCommand{StaffKind::kProgrammer, 2}).done);
  EXPECT_TRUE(CarryOut(state, frontend, FireCommand{StaffKind::kProgrammer, 1}).done);
  EXPECT_TRUE(state.Programmers.empty());

  // A save the player declines is asked and nothing more.
  frontend.confirms = {false};
  EXPECT_FALSE(CarryOut(state, frontend, SaveCommand{}).done);
  // frontend.asked records each question the command put to the player.
  EXPECT_EQ(frontend.asked, std::vector<Ask>{Ask::kSave});
}

// What the player answered is written down and given back, in order, by the replaying
// frontend; a question out of its written order puts the replay out of step.
TEST(RecordedAnswersTest, AnswersRecordedAreGivenBack) {
  test::ScriptedFrontend player;
  player.confirms = {true};
  // A cancelled text (nullopt) and an empty text must stay distinct through recording and replay.
  player.texts = {std::string("Ann % Lee"), std::nullopt, std::string("")};
  player.choices = {{1, 3}, {}};
  player.offers = {true};
  std::vector<std::string> lines;
  // Each answer is turned into its line as the recorder passes it through.
  RecordingFrontend recorder(player, [&](const Answer& a) { lines.push_back(AnswerLine(a)); });

  EXPECT_TRUE(recorder.Confirm(Ask::kQuit, "q", "t", Buttons::kYesNo));
  EXPECT_EQ(recorder.AskText(Ask::kPlayerName, "p", "t", ""), "Ann % Lee");
  EXPECT_EQ(recorder.AskText(Ask::kBetaWeeks, "p", "t", "0"), std::nullopt);
  EXPECT_EQ(recorder.AskText(Ask::kFirmName, "p", "t", ""), "");
  EXPECT_EQ(recorder.ChooseRows(Ask::kTesters, "c", {"a", "b", "c", "d"}),
            (std::vector<int>{1, 3}));
  EXPECT_EQ(recorder.ChooseRows(Ask::kExpoGames, "c", {"a"}), std::vector<int>{});
  EXPECT_TRUE(recorder.Offer(OfferTerms{}));
  // One confirmation, three texts, two row choices and one offer.
  ASSERT_EQ(lines.size(), 7u);

  ReplayFrontend replay;
  for (const std::string& line : lines) {
    const std::optional<Answer> answer = ParseAnswerLine(line);
    ASSERT_TRUE(answer.has_value()) << line;
    // A parsed answer writes back to the very same line.
    EXPECT_EQ(AnswerLine(*answer), line);
    replay.Add(*answer);
  }
  EXPECT_TRUE(replay.Confirm(Ask::kQuit, "", "", Buttons::kYesNo));
  EXPECT_EQ(replay.AskText(Ask::kPlayerName, "", "", ""), "Ann % Lee");
  EXPECT_EQ(replay.AskText(Ask::kBetaWeeks, "", "", ""), std::nullopt);
  EXPECT_EQ(replay.AskText(Ask::kFirmName, "", "", ""), "");
  EXPECT_EQ(replay.ChooseRows(Ask::kTesters, "", {}), (std::vector<int>{1, 3}));
  EXPECT_EQ(replay.ChooseRows(Ask::kExpoGames, "", {}), std::vector<int>{});
  // Still in step, since each question matched the next recorded answer.
  EXPECT_TRUE(replay.InStep());
  // The offer was the next answer; a confirmation asked instead is out of step.
  EXPECT_FALSE(replay.Confirm(Ask::kSave, "", "", Buttons::kOkCancel));
  EXPECT_FALSE(replay.InStep());
  // Once out of step, the replay keeps refusing, so the recorded true offer is not given.
  EXPECT_FALSE(replay.Offer(OfferTerms{}));

  for (const char* bad :
       {"", "confirm", "confirm 1 2", "confirm 99 1", "rows 4 a", "text 1 x", "offer", "guess 1 1"})
    EXPECT_FALSE(ParseAnswerLine(bad).has_value()) << bad;
}

}  // namespace
}  // namespace kbx
