// Results pinned to their numbers: the generator's first draws and a short seeded game, so
// that a changed constant anywhere in the rules is caught here rather than silently changing
// every seeded game. The game is played in a folder of this test's own: its kbx.ini and name
// files are written below whole, and nothing shipped is read, so no change to the shipped data
// (a retuning, another difficulty chosen, new phrases or names) moves it.
#include <gtest/gtest.h>

#include <filesystem>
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

// The test's own kbx.ini, whole: the game reads its names, phrases and tuning from here alone.
constexpr const char* kOwnIni = R"(<LOAD>
ShowDisclaimer=False
Skill=<EASY>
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

<TEXT>
Publisher1=Pub One
Publisher2=Pub Two
Publisher3=Pub Three
Publisher4=Pub Four
Publisher5=Pub Five
Publisher6=Pub Six
Publisher7=Pub Seven
Publisher8=Pub Eight
Publisher9=Pub Nine
Publisher10=Pub Ten
Developer1=Dev One
Developer2=Dev Two
Developer3=Dev Three
Developer4=Dev Four
Developer5=Dev Five
Developer6=Dev Six
Developer7=Dev Seven
Developer8=Dev Eight
Developer9=Dev Nine
Developer10=Dev Ten
Show1=Show One
Show2=Show Two
Show3=Show Three
Show4=Show Four
Show5=Show Five
Magazine=The Pinned Page

<MEDIA>
ItemNum=2
Start1=%g by %d, from %p. 
Start2=Here is %g. 
Excellent1=Excellent. 
Good1=Good. 
Average1=Average. 
Bad1=Bad. 

<END>
)";

// The test's own name files: two countries with a name set each.
constexpr const char* kOwnCountries = R"(<COUNTRIES>
Northland
Southland
<Northland>
Nameset=North

<Southland>
Nameset=South

<END>
)";
constexpr const char* kOwnNames = R"(<NorthF>
Ada
Bo
<NorthL>
Quill
Crumb
<SouthF>
Cy
<SouthL>
Vance
<END>
)";

// `text` with CR LF line ends, as the game's files have them.
std::string WithCrLf(std::string text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\r\n");
  return text;
}

TEST(PinnedResults, AShortSeededGameEndsAsItAlwaysHas) {
  test::TempFolder dir;
  dir.WriteRaw("kbx.ini", WithCrLf(kOwnIni));
  dir.WriteRaw("countries.ini", WithCrLf(kOwnCountries));
  dir.WriteRaw("names.ini", WithCrLf(kOwnNames));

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
