#include "sim/hall_of_fame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "files/career_file.h"
#include "files/content_file.h"
#include "files/hall_of_fame_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "sim/new_game.h"
#include "sim/save_dialogue.h"
#include "sim/turn.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::SimState;
using test::SimStateIn;

// A kbx.ini whose <NORMAL> list holds Holder1 … Holder10 with 1000, 900, … 100, and whose
// <EASY> list holds E1 … E10 with 10000, 9000, … 1000.
class HallOfFameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string ini = "<LOAD>\r\nSkill=<NORMAL>\r\nHOFYear=2000\r\n";
    for (const char* section : {"<NORMAL>", "<EASY>"}) {
      ini += std::string(section) + "\r\nMaxTech=100\r\n";
      const bool easy = std::string(section) == "<EASY>";
      for (int i = 1; i <= 10; ++i)
        ini += "HOF" + std::to_string(i) + "N=" + (easy ? "E" : "Holder") + std::to_string(i) +
               "\r\nHOF" + std::to_string(i) +
               "M=" + std::to_string((11 - i) * (easy ? 1000 : 100)) + "\r\n";
    }
    folder_.WriteRaw("kbx.ini", ini);
    std::filesystem::remove(folder_ / "kbx-careers.ini");
    state_ = SimStateIn(folder_.path());
    state_.PlayerName = "Ann";
    state_.FirmName = "Acme";
  }

  std::string Value(const std::string& section, const std::string& key) const {
    return ReadValue(folder_ / "kbx.ini", section, key);
  }

  // Holder names of places 1 to 10 in `section`.
  std::vector<std::string> Holders(const std::string& section = "<NORMAL>") const {
    std::vector<std::string> holders;
    for (int i = 1; i <= 10; ++i)
      holders.push_back(Value(section, "HOF" + std::to_string(i) + "N"));
    return holders;
  }

  test::TempFolder folder_;
  GameState state_;
  ScriptedFrontend frontend_;
};

TEST_F(HallOfFameTest, FirmTakesTheHighestPlaceItStrictlyBeats) {
  state_.CurCash = 600;  // equal to place 5, above place 6
  HallOfFame(state_, frontend_);
  EXPECT_EQ(Holders(),
            (std::vector<std::string>{"Holder1", "Holder2", "Holder3", "Holder4", "Holder5",
                                      "Ann/Acme", "Holder6", "Holder7", "Holder8", "Holder9"}));
  EXPECT_EQ(Value("<NORMAL>", "HOF6M"), "600");
  EXPECT_EQ(Value("<NORMAL>", "HOF7M"), "500");
  EXPECT_EQ(Value("<NORMAL>", "HOF10M"), "200");
}

TEST_F(HallOfFameTest, CashAboveEveryPlaceTakesTheFirst) {
  state_.CurCash = 5000;
  HallOfFame(state_, frontend_);
  EXPECT_EQ(Holders(),
            (std::vector<std::string>{"Ann/Acme", "Holder1", "Holder2", "Holder3", "Holder4",
                                      "Holder5", "Holder6", "Holder7", "Holder8", "Holder9"}));
  EXPECT_EQ(Value("<NORMAL>", "HOF1M"), "5000");
  EXPECT_EQ(Value("<NORMAL>", "HOF2M"), "1000");
}

TEST_F(HallOfFameTest, NoPlaceLeavesTheFileUntouchedAndStillShowsTheList) {
  const std::string before = folder_.Read("kbx.ini");
  state_.CurCash = 100;  // equal to place 10 is not enough
  HallOfFame(state_, frontend_);
  EXPECT_EQ(folder_.Read("kbx.ini"), before);
  EXPECT_TRUE(frontend_.messages.empty());
  ASSERT_EQ(frontend_.tables.size(), 1u);
  const Table& shown = frontend_.tables[0];
  EXPECT_EQ(shown.title, "Hall Of Fame");
  EXPECT_EQ(shown.heading, "Congratulations! You've reached Y2K!");
  ASSERT_EQ(shown.columns.size(), 3u);
  EXPECT_EQ(shown.columns[0].align, Align::kRight);  // places and cash line up on the right
  EXPECT_EQ(shown.columns[2].align, Align::kRight);
  ASSERT_EQ(shown.rows.size(), 10u);
  EXPECT_EQ(shown.rows[0], (std::vector<std::string>{"1.", "Holder1", "1,000$"}));
  EXPECT_EQ(shown.rows[9], (std::vector<std::string>{"10.", "Holder10", "100$"}));
}

TEST_F(HallOfFameTest, TheListShowsThePlacesAfterTheEntryAsTheFileHasThem) {
  ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<NORMAL>", "HOF2N", "Zoë/<b>Ærø</b>"));
  ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<NORMAL>", "HOF9M", ""));  // damaged: counts 0
  state_.CurCash = 950;
  HallOfFame(state_, frontend_);
  ASSERT_EQ(frontend_.tables.size(), 1u);
  const Table& shown = frontend_.tables[0];
  ASSERT_EQ(shown.rows.size(), 10u);
  EXPECT_EQ(shown.rows[1], (std::vector<std::string>{"2.", "Ann/Acme", "950$"}));
  EXPECT_EQ(shown.rows[2], (std::vector<std::string>{"3.", "Zoë/<b>Ærø</b>", "900$"}));
  // The damaged place counts 0: the list is put in order of cash and it drops out.
  EXPECT_EQ(shown.rows[8], (std::vector<std::string>{"9.", "Holder8", "300$"}));
  EXPECT_EQ(shown.rows[9], (std::vector<std::string>{"10.", "Holder10", "100$"}));
}

TEST_F(HallOfFameTest, EachDifficultyHasItsOwnList) {
  state_.CurCash = 950;
  HallOfFame(state_, frontend_);
  ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<LOAD>", "Skill", "<EASY>"));
  state_.CurCash = 9500;
  state_.FirmName = "Bolt";
  HallOfFame(state_, frontend_);
  EXPECT_EQ(Holders("<NORMAL>")[1], "Ann/Acme");
  EXPECT_EQ(Holders("<EASY>")[1], "Ann/Bolt");
  EXPECT_EQ(Holders("<NORMAL>")[0], "Holder1");
  EXPECT_EQ(Holders("<EASY>")[2], "E2");
}

TEST_F(HallOfFameTest, DamagedCashValueCountsAsZero) {
  for (const char* damaged : {"", "lots"}) {
    SetUp();
    ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<NORMAL>", "HOF10M", damaged));
    state_.CurCash = 50;
    HallOfFame(state_, frontend_);
    EXPECT_EQ(Holders()[9], "Ann/Acme") << damaged;
    EXPECT_EQ(Holders()[8], "Holder9") << damaged;
  }
}

TEST_F(HallOfFameTest, WriteFailureWarnsAndKeepsTheFile) {
  const std::string before = folder_.Read("kbx.ini");
  state_.CurCash = 5000;
  WriteFaults faults{1};
  HallOfFame(state_, frontend_, &faults);
  EXPECT_EQ(folder_.Read("kbx.ini"), before);
  ASSERT_EQ(frontend_.messages.size(), 1u);
  EXPECT_EQ(frontend_.messages[0].icon, Icon::kWarning);
  EXPECT_NE(frontend_.messages[0].text.find("Hall of Fame could not be written"),
            std::string::npos);
  EXPECT_EQ(frontend_.MessageTitles(), (std::vector<std::string>{"Hall Of Fame", "Hall Of Fame"}));
  ASSERT_EQ(frontend_.tables.size(), 1u);  // the list as it was
  EXPECT_EQ(frontend_.tables[0].rows[0][1], "Holder1");
}

TEST_F(HallOfFameTest, AFailedFolderFlushAfterTheWriteIsNoWriteFailure) {
  const std::string before = folder_.Read("kbx.ini");
  WriteFaults count;
  state_.CurCash = 5000;
  HallOfFame(state_, frontend_, &count);
  const std::string after = folder_.Read("kbx.ini");
  ASSERT_NE(after, before);
  for (const int call : {count.calls - 1, count.calls}) {  // the folder's opening and fsync
    folder_.WriteRaw("kbx.ini", before);
    frontend_ = ScriptedFrontend();
    state_.CurCash = 5000;
    WriteFaults faults{call};
    HallOfFame(state_, frontend_, &faults);
    EXPECT_EQ(folder_.Read("kbx.ini"), after) << "call " << call;
    EXPECT_EQ(frontend_.MessageTitles(), std::vector<std::string>{"Hall Of Fame"}) << call;
  }
}

TEST_F(HallOfFameTest, AWriteThatFailsAnywhereLeavesTheWholeListAsItWas) {
  // The firm moves nine holders down: every failure before the file is replaced must keep
  // the old list whole, never half of the moves.
  const std::string before = folder_.Read("kbx.ini");
  for (int call = 1; call <= 5; ++call) {
    folder_.WriteRaw("kbx.ini", before);
    state_.CurCash = 5000;
    WriteFaults faults{call};
    HallOfFame(state_, frontend_, &faults);
    EXPECT_EQ(folder_.Read("kbx.ini"), before) << "call " << call;
  }
}

// One career, one place: a career that already stands in the list keeps the better of its
// two results, whether it is known by its identity or, for places written before places had
// careers and careers loaded from a save without one, by its player and firm names.
TEST_F(HallOfFameTest, ACareerKeepsOnePlaceTheBetterOfTwo) {
  struct Case {
    const char* what;
    CareerIdentity first, second;
    int32_t secondCash;
    std::vector<std::string> holders;  // places 1 to 4 after both entries
    std::string cashOfAnn;             // the cash of Ann/Acme's (first) place
    std::string last;                  // the holder of place 10
    int place;                         // the second career's place
  };
  const CareerIdentity a{"aa", false}, b{"bb", false}, none{"", false}, loaded{"cc", true};
  const Case cases[] = {
      {"better second result",
       a,
       a,
       975,
       {"Holder1", "Ann/Acme", "Holder2", "Holder3"},
       "975",
       "Holder9",
       2},
      {"worse second result",
       a,
       a,
       920,
       {"Holder1", "Ann/Acme", "Holder2", "Holder3"},
       "950",
       "Holder9",
       2},
      {"equal second result",
       a,
       a,
       950,
       {"Holder1", "Ann/Acme", "Holder2", "Holder3"},
       "950",
       "Holder9",
       2},
      {"place of an earlier version",
       none,
       a,
       975,
       {"Holder1", "Ann/Acme", "Holder2", "Holder3"},
       "975",
       "Holder9",
       2},
      {"loaded without identity",
       b,
       loaded,
       975,
       {"Holder1", "Ann/Acme", "Holder2", "Holder3"},
       "975",
       "Holder9",
       2},
      {"another career of the same names",
       b,
       a,
       920,
       {"Holder1", "Ann/Acme", "Ann/Acme", "Holder2"},
       "950",
       "Holder8",
       3},
  };
  for (const Case& c : cases) {
    SetUp();
    state_.session.career = c.first;
    state_.CurCash = 950;
    HallOfFame(state_, frontend_);
    state_.session.career = c.second;
    state_.CurCash = c.secondCash;
    HallOfFame(state_, frontend_);
    const std::vector<std::string> holders = Holders();
    EXPECT_EQ(std::vector<std::string>(holders.begin(), holders.begin() + 4), c.holders) << c.what;
    EXPECT_EQ(Value("<NORMAL>", "HOF2M"), c.cashOfAnn) << c.what;
    EXPECT_EQ(holders[9], c.last) << c.what;
    EXPECT_EQ(HallOfFamePlace(state_), c.place) << c.what;
  }
}

TEST_F(HallOfFameTest, TheCareersFileNamesEachPlacesCareerAndKbxIniKeepsItsKeys) {
  state_.session.career = {"a1", false};
  state_.CurCash = 950;
  HallOfFame(state_, frontend_);
  const std::vector<HallOfFameEntry> places = ReadHallOfFame(folder_ / "kbx.ini", "<NORMAL>");
  ASSERT_EQ(places.size(), 10u);
  EXPECT_EQ(places[1].career, "a1");
  EXPECT_EQ(places[0].career, "");  // the holders before it have none
  // kbx.ini keeps its own Hall of Fame keys only; the careers live beside it.
  EXPECT_EQ(folder_.Read("kbx.ini").find("HOF2C"), std::string::npos);
  EXPECT_EQ(ReadValue(folder_ / "kbx-careers.ini", "<NORMAL>", "HOF2C"), "a1");
  // A place edited by hand in kbx.ini is no longer the career's.
  ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<NORMAL>", "HOF2M", "951"));
  EXPECT_EQ(ReadHallOfFame(folder_ / "kbx.ini", "<NORMAL>")[1].career, "");
}

TEST_F(HallOfFameTest, ADamagedListIsShownAsReadAndRepairedOnlyByANewEntry) {
  // Out of order, a place twice (a career entered twice before places had careers), a cash
  // that is no number and a place missing altogether.
  const std::string ini =
      "<LOAD>\r\nSkill=<NORMAL>\r\nHOFYear=2000\r\n<NORMAL>\r\nMaxTech=100\r\n"
      "HOF1N=Ann/Acme\r\nHOF1M=900\r\nHOF2N=Bob/Bolt\r\nHOF2M=1000\r\n"
      "HOF3N=Ann/Acme\r\nHOF3M=800\r\nHOF4N=Cy/Cog\r\nHOF4M=lots\r\n"
      "HOF6N=Di/Dot\r\nHOF6M=500\r\n<EASY>\r\nMaxTech=1\r\n";
  folder_.WriteRaw("kbx.ini", ini);
  state_.CurCash = 10;  // beats only the damaged and the missing places, yet is not entered
  RefreshContent(state_.session);
  const Table shown = HallOfFameTable(state_);
  ASSERT_EQ(shown.rows.size(), 10u);
  EXPECT_EQ(shown.rows[3], (std::vector<std::string>{"4.", "Cy/Cog", "lots"}));
  EXPECT_EQ(shown.rows[4], (std::vector<std::string>{"5.", "", ""}));
  HallOfFame(state_, frontend_);
  EXPECT_EQ(folder_.Read("kbx.ini"), ini);  // Ann/Acme holds a better place already

  state_.CurCash = 950;
  HallOfFame(state_, frontend_);
  EXPECT_EQ(Holders(), (std::vector<std::string>{"Bob/Bolt", "Ann/Acme", "Di/Dot", "Cy/Cog", "", "",
                                                 "", "", "", ""}));
  EXPECT_EQ(Value("<NORMAL>", "HOF4M"), "0");
  EXPECT_EQ(Value("<NORMAL>", "HOF10M"), "0");
  // Nothing else in kbx.ini changed.
  EXPECT_EQ(Value("<NORMAL>", "MaxTech"), "100");
  EXPECT_EQ(Value("<EASY>", "MaxTech"), "1");
  EXPECT_EQ(Value("<LOAD>", "HOFYear"), "2000");
}

// A seeded career plays into the Hall of Fame year, is loaded back from the week before it and
// plays into it again: it keeps one place, the better. So does the career of a save that has
// no career file beside it (a save of an earlier version): it is known by its names.
TEST(HallOfFameCareer, ACareerLoadedBackAWeekAndPlayedAgainKeepsOnePlace) {
  for (const bool careerFile : {true, false}) {
    test::TempFolder folder;
    const std::filesystem::path ini = folder / "kbx.ini";
    std::filesystem::copy_file(std::filesystem::path(KBX_DATA_DIR) / "kbx.ini", ini);
    ASSERT_TRUE(WriteValue(ini, "<LOAD>", "HOFYear", "1981"));
    const std::string skill = ReadValue(ini, "<LOAD>", "Skill");
    for (int i = 1; i <= kHallOfFamePlaces; ++i)
      ASSERT_TRUE(WriteValue(ini, skill, "HOF" + std::to_string(i) + "M", std::to_string(11 - i)));
    GameState state;
    state.session.folder = folder.path();
    state.session.dataFolder = KBX_DATA_DIR;
    state.rng.Seed(7);
    ScriptedFrontend frontend;
    frontend.texts = {std::string("Ann"), std::string("Acme")};
    ASSERT_TRUE(InitGame(state, frontend));
    const CareerIdentity career = state.session.career;
    ASSERT_TRUE(IsCareerId(career.id));
    while (!(state.curDate.Year == 1980 && state.curDate.Month == 12 && state.curDate.Week == 4))
      ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
    frontend.confirms = {true};
    ASSERT_TRUE(AskAndSave(state, frontend));
    const std::filesystem::path save = *SaveFilePath(state);
    if (!careerFile) std::filesystem::remove(CareerPath(save));

    auto placesOfAnn = [&] {
      std::vector<std::string> cash;
      for (const HallOfFameEntry& entry : ReadHallOfFame(ini, skill))
        if (entry.holder == "Ann/Acme") cash.push_back(entry.cash);
      return cash;
    };
    ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);  // January 1981
    const int32_t first = state.CurCash;
    ASSERT_EQ(placesOfAnn(), std::vector<std::string>{std::to_string(first)});
    EXPECT_EQ(HallOfFamePlace(state), 1);

    // Loaded back a week, and played on with a little more cash the second time.
    frontend.confirms = {true};
    ASSERT_TRUE(AskAndLoad(state, frontend));
    EXPECT_EQ(state.session.career.id == career.id, careerFile);
    EXPECT_EQ(state.session.career.matchByName, !careerFile);
    state.CurCash += 1000;
    ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
    EXPECT_GT(state.CurCash, first);
    EXPECT_EQ(placesOfAnn(), std::vector<std::string>{std::to_string(state.CurCash)})
        << "career file " << careerFile;
    EXPECT_EQ(HallOfFamePlace(state), 1);
  }
}

}  // namespace
}  // namespace kbx
