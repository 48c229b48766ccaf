/*
 * Plays one seeded four-year game on Normal from a copy of the shipped data twice, first under the
 * C locale and then under the locale the test was started in, and requires the saved game, the
 * history and the result figures to match. A second test writes a value the game refuses into
 * kbx.ini and expects PlayGame to throw a runtime_error whose message names the key, its value and
 * its section.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "files/history_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "tests/support/player_locale.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/play_game.h"

namespace kbx {
namespace {

using test::TempFolder;

// What one play leaves to compare: the final saved game and history as text, and the result
// figures.
struct Played {
  std::string save;
  std::string history;
  autoplay::PlayResult result;
};

// The skill, seed and length are fixed, so two calls on the same folder can differ only through
// the locale; the strategy is left as PlayOptions gives it.
Played Play(const std::filesystem::path& folder) {
  autoplay::PlayOptions options;
  options.folder = folder;
  options.skill = "<NORMAL>";
  options.seed = 2024;
  options.years = 4;
  Played played;
  GameState final;
  played.result = autoplay::PlayGame(options, &final);
  played.save = SavedGameText(final);
  played.history = HistoryText(final);
  return played;
}

// A seeded game from the shipped data ends exactly as under the C locale when the player's
// language writes numbers with a decimal comma.
TEST(LocaleGame, ASeededGameUnderThePlayersLocaleEqualsTheCLocales) {
  const std::string locale = test::PlayerLocale();
  // An empty name means no player's locale was set up for this run, so there is nothing to compare
  // against C.
  if (locale.empty()) GTEST_SKIP() << "the locale tests run this under German and French";
  TempFolder dir;
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  Played inC;
  {
    // The braces bound the ScopedLocale, so the second game runs after it is gone, under the
    // locale the test started with.
    test::ScopedLocale c("C");
    ASSERT_TRUE(c.ok());
    inC = Play(dir.path());
  }
  const Played inLocale = Play(dir.path());
  EXPECT_EQ(inLocale.save, inC.save);
  EXPECT_EQ(inLocale.history, inC.history);
  EXPECT_EQ(inLocale.result.weeks, inC.result.weeks);
  EXPECT_EQ(inLocale.result.cash, inC.result.cash);
  EXPECT_EQ(inLocale.result.released, inC.result.released);
  // The game was played, not refused or bankrupt at once.
  EXPECT_GT(inC.result.weeks, 10);
}

TEST(LocaleGame, AKbxIniTheGameRefusesIsAnErrorNamingTheKey) {
  TempFolder dir;
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  // MaxTech of 0 in the Normal section is the value the game must refuse before any week is
  // played.
  ASSERT_TRUE(WriteValue(dir / "kbx.ini", "<NORMAL>", "MaxTech", "0"));
  autoplay::PlayOptions options;
  options.folder = dir.path();
  options.skill = "<NORMAL>";
  try {
    autoplay::PlayGame(options);
    FAIL() << "a game was played on a refused kbx.ini";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("MaxTech is 0"), std::string::npos) << what;
    EXPECT_NE(what.find("<NORMAL>"), std::string::npos) << what;
    // No carriage return, such as a CR LF line end could leave behind, may reach the message.
    EXPECT_EQ(what.find('\r'), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace kbx
