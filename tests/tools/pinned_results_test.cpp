// Results pinned to their numbers: the generator's first draws and a short seeded game, so
// that a changed constant anywhere in the rules is caught here rather than silently changing
// every seeded game. The game is played on a kbx.ini of this test's own (its difficulty
// section below), so retuning the shipped data does not move it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/play_game.h"

namespace kbx {
namespace {

TEST(PinnedResults, TheGeneratorsFirstNumbers) {
  struct Case {
    uint64_t seed;
    uint64_t first[3];
  };
  const Case cases[] = {
      {1, {0x90287996C3E2222Aull, 0xBBA11C9520801BEFull, 0x628947247D01F6A7ull}},
      {20251214, {0x318910C0BEEDEDB2ull, 0xDE2C9C61F28312DEull, 0x47FA61F3A3976C19ull}},
  };
  for (const Case& c : cases) {
    Random r(c.seed);
    for (uint64_t expected : c.first) EXPECT_EQ(r.Next(), expected) << "seed " << c.seed;
  }
}

// The test's own difficulty section, in the place of the shipped <EASY>.
constexpr const char* kOwnSection = R"(<EASY>
Text=TEXT
CountryFile=countries.ini
NameFile=names.ini
Graphics=PICTURES
Media=MEDIA
SaveFile=kbx.sav
HOFYear=2000

<EASY>
PrgAPay=10
PrgPay=2
DesAPay=10
DesPay=2
QAAPay=8
QAPay=2
CurCash=60000
QualExp=3
TechSpeed=1
ActionBalance=0.7
LogicBalance=0.5
StrategyBalance=0.4
BasePoints=800
MaxTech=100
QualPtsMod=0.02
TechPtsMod=1.5
PrgAnnounce=0.5
DesAnnounce=0.5
TechCash=100
BugsMod=0.02
PubAdvFee=0.4
MinPrice=20
MaxPrice=60
PrgBugsMod=2
KQual=0.3
KTech=0.3
PubCrc=0.2
QABugsMod=5
SGenre=2
SRepPub=1
SPrice=2
SQual=2
STech=1
SBugs=0
SRating=3
NGFreq=0.15
NPeople=20
Maintenance=20
RepMod=1.1
HOF1N=Ada Quill/Quillsoft
HOF1M=2000000
HOF2N=Barnaby Crumb/Crumbware
HOF2M=1500000
HOF3N=Cordelia Vance/Vance Brothers Software
HOF3M=1000000
HOF4N=Desmond Pike/Pikestaff Games
HOF4M=750000
HOF5N=Edwina Hollis/Hollow Tree Software
HOF5M=500000
HOF6N=Ferdinand Oakes/Acorn Tally Games
HOF6M=300000
HOF7N=Gwendolyn Marsh/Marshlight Micro
HOF7M=200000
HOF8N=Horace Tupper/Tupperbyte
HOF8M=100000
HOF9N=Imogen Fairweather/Fairweather Friends
HOF9M=50000
HOF10N=Jasper Nibbs/Nibbs and Nybbles
HOF10M=25000
)";

TEST(PinnedResults, AShortSeededGameEndsAsItAlwaysHas) {
  test::TempFolder dir;
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  std::string ini;
  {
    std::ifstream in(dir / "kbx.ini", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    ini = all.str();
  }
  const size_t from = ini.find("<EASY>");
  const size_t to = ini.find("<NORMAL>");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  std::string own = kOwnSection;
  for (size_t at = own.find('\n'); at != std::string::npos; at = own.find('\n', at + 2))
    own.replace(at, 1, "\r\n");
  ini.replace(from, to - from, own + "\r\n");
  std::ofstream(dir / "kbx.ini", std::ios::binary) << ini;

  autoplay::PlayOptions options;
  options.folder = dir.path();
  options.skill = "<EASY>";
  options.strategy = "steady";
  options.seed = 4;
  options.years = 3;
  GameState end;
  const autoplay::PlayResult result = autoplay::PlayGame(options, &end);
  int64_t takings = 0, stars = 0;
  for (int k = 1; k <= end.GameCount(); ++k) {
    takings += end.Games[k].Takings;
    stars += end.Games[k].Rating;
  }
  // Three years of a steady firm: every turn's draws, sales, releases and reviews.
  EXPECT_EQ(result.weeks, 144);
  EXPECT_EQ(result.released, 11);
  EXPECT_EQ(end.CurCash, 216807);
  EXPECT_EQ(end.GameCount(), 36);
  EXPECT_EQ(takings, 1734852);
  EXPECT_EQ(stars, 149);
  EXPECT_EQ(end.rng.Drawn(), 1536122u);
}

}  // namespace
}  // namespace kbx
