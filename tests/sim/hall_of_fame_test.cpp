#include "sim/hall_of_fame.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "files/sectioned_file.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::SimState;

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
    state_ = SimState();
    state_.folder = folder_.path();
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
  EXPECT_EQ(shown.rows[0], (std::vector<std::string>{"1.", "Holder1", "1000"}));
  EXPECT_EQ(shown.rows[9], (std::vector<std::string>{"10.", "Holder10", "100"}));
}

TEST_F(HallOfFameTest, TheListShowsThePlacesAfterTheEntryAsTheFileHasThem) {
  ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<NORMAL>", "HOF2N", "Zoë/<b>Ærø</b>"));
  ASSERT_TRUE(WriteValue(folder_ / "kbx.ini", "<NORMAL>", "HOF9M", ""));  // damaged: shown empty
  state_.CurCash = 950;
  HallOfFame(state_, frontend_);
  ASSERT_EQ(frontend_.tables.size(), 1u);
  const Table& shown = frontend_.tables[0];
  ASSERT_EQ(shown.rows.size(), 10u);
  EXPECT_EQ(shown.rows[1], (std::vector<std::string>{"2.", "Ann/Acme", "950"}));
  EXPECT_EQ(shown.rows[2], (std::vector<std::string>{"3.", "Zoë/<b>Ærø</b>", "900"}));
  EXPECT_EQ(shown.rows[9], (std::vector<std::string>{"10.", "Holder9", ""}));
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

}  // namespace
}  // namespace kbx
