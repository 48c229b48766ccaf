#include "market/review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/tuning.h"
#include "files/tuning_file.h"
#include "tests/support/builders.h"

namespace kbx {
namespace {

// A reviewer whom the test game pleases in no way at all.
Reviewer Grump(std::string name) {
  Reviewer r;
  r.Name = std::move(name);
  r.PublisherLevel = 1;  // no reputation is above 1
  r.QualityLevel = 1;    // the game's quality class is 1
  r.TechLevel = 1;       // its technology is below the top
  r.BugLevel = 1;        // no bug factor is above 1
  return r;              // tastes 0 at level 0: no share is below 0
}

// A reviewer whom the game pleases in its first `tests` tests (Action, Logic, Strategy,
// reputation, quality, technology, bugs) and in no other.
Reviewer Fan(std::string name, int tests) {
  Reviewer r = Grump(std::move(name));
  if (tests > 0) r.ActionTaste = 1;  // taste 1 at level 0: any share above 0 pleases
  if (tests > 1) r.LogicTaste = 1;
  if (tests > 2) r.StrategyTaste = 1;
  if (tests > 3) r.PublisherLevel = 0;
  if (tests > 4) r.QualityLevel = 0;
  if (tests > 5) r.TechLevel = 0;
  if (tests > 6) r.BugLevel = 0;  // the game's bug factor is above 0
  return r;
}

class ReviewTest : public testing::Test {
 protected:
  ReviewTest() {
    s.rng.Seed(3);
    s.MaxTech = 100;
    Tuning& t = s.tuning;
    t.SGenre = t.SRepPub = t.SQual = t.STech = t.SBugs = 1;  // T = 7
    t.RepMod = 1.1f;
    s.FirmName = "Beta";
    s.Developers[0] = "Beta";
    s.Developers[2] = "Delta";
    for (int p = 1; p <= kPublisherCount; ++p)
      s.Publishers[p] = {"Pub" + std::to_string(p), 0.5f, 0};
    s.Publishers[4].Name = "Gamma";
    for (int r = 1; r <= kReviewerCount; ++r) s.Reviewers[r] = Grump("Critic" + std::to_string(r));
    s.Games.push_back(test::GameBuilder("Alpha")
                          .Developer(0)
                          .Publisher(4)
                          .Genres(0.9f, 0.05f, 0.05f)
                          .Quality(1)
                          .Tech(50)
                          .BugFactor(0.5f));
    s.session.MagazineText = "The Floppy Quill\r\nMarch-1981\r\n";
  }

  // A media section with ItemNum = `itemNum` and, for variant 1 of every kind, a phrase naming
  // its kind in brackets ("[Start]"); `extra` phrases come first, so they win over those.
  void UseMedia(std::string itemNum,
                std::initializer_list<std::pair<std::string, std::string>> extra = {}) {
    Content content;
    content.review.itemNum = std::move(itemNum);
    for (const auto& [key, phrase] : extra) content.review.phrases.emplace(key, phrase);
    for (const char* kind : {"Start",    "Reputation+", "Reputation-", "Action--",   "Action-+",
                             "Action++", "Action+-",    "Logic--",     "Logic-+",    "Logic++",
                             "Logic+-",  "Strategy--",  "Strategy-+",  "Strategy++", "Strategy+-",
                             "Quality+", "Quality-",    "Tech+",       "Tech-",      "Bug+",
                             "Bug-",     "Excellent",   "Good",        "Average",    "Bad"})
      content.review.phrases.emplace(std::string(kind) + "1", "[" + std::string(kind) + "]");
    test::UseContent(s, std::move(content));
  }

  // The article the last review appended.
  std::string Article() const {
    return s.session.MagazineText.substr(std::string("The Floppy Quill\r\nMarch-1981\r\n").size());
  }

  GameState s;
};

TEST(ReviewStarsTest, FollowTheBestScore) {
  Tuning t;
  t.SGenre = t.SRepPub = t.SQual = t.STech = t.SBugs = 1;  // T = 7
  const int expected[] = {1, 1, 2, 2, 3, 4, 4, 5};         // for best 0..7
  for (int16_t best = 0; best <= 7; ++best)
    EXPECT_EQ(ReviewStars(t, best), expected[best]) << "best " << best;
}

TEST(ReviewStarsTest, OutOfRangeWeightsStopAtTheEdges) {
  Tuning t;
  t.SGenre = 20000;  // T, T + 1 and 5 x best all stop at 32767 instead of wrapping
  EXPECT_EQ(ReviewStars(t, 30000), 2);
  t.SGenre = 0;
  t.SBugs = -1;  // T + 1 = 0: no division by zero reaches the stars
  EXPECT_EQ(ReviewStars(t, 3), 32767);
  EXPECT_EQ(ReviewStars(t, 0), 1);
}

// The reviewer's bug test passes when the game's bug factor (1 for a game free of bugs) is
// above the reviewer's level, and the article's bug phrase follows it.
TEST_F(ReviewTest, TheBugTestPassesForAGameCleanerThanTheReviewersLevel) {
  struct Case {
    float bugFactor, bugLevel;
    bool passes;
  };
  const Case cases[] = {
      {1.0f, 0.999f, true},  // free of bugs: above every level a reviewer can have
      {0.94f, 0.5f, true},   // a few bugs, a lenient reviewer
      {0.5f, 0.5f, false},   // exactly at the level
      {0.3f, 0.6f, false},   // buggier than the reviewer accepts
      {0.0f, 0.0f, false},
  };
  UseMedia("1");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bug factor " << c.bugFactor << ", level " << c.bugLevel);
    s.tuning.SGenre = s.tuning.SRepPub = s.tuning.SQual = s.tuning.STech = 0;
    s.tuning.SBugs = 1;
    s.Games[1].BugFactor = c.bugFactor;
    for (int r = 1; r <= kReviewerCount; ++r) s.Reviewers[r].BugLevel = c.bugLevel;
    EXPECT_EQ(ReviewerScore(s, 1, 1), c.passes ? 1 : 0);
    s.session.MagazineText = "The Floppy Quill\r\nMarch-1981\r\n";
    Review(s, 1);
    EXPECT_NE(Article().find(c.passes ? "[Bug+]" : "[Bug-]"), std::string::npos) << Article();
  }
}

// With the shipped weights, a clean, well-made game of up-to-date technology gets more stars
// from the same reviewers than one full of bugs and of lower quality and technology, and more
// than the same game with its bugs, on every difficulty, over many sets of reviewers.
TEST_F(ReviewTest, WithTheShippedWeightsACleanGameOutshinesABuggyOne) {
  for (const char* skill : {"<EASY>", "<NORMAL>", "<HARD>"}) {
    s.tuning = ReadTuning(std::string(KBX_DATA_DIR) + "/kbx.ini", skill);
    MarketGame clean = s.Games[1];
    clean.BugFactor = 1;
    clean.Quality = 1;
    clean.Tech = 90;
    MarketGame buggy = clean;
    buggy.BugFactor = 0.2f;
    buggy.Quality = 0;
    buggy.Tech = 30;
    MarketGame bugsAlone = clean;  // as clean but for its bugs
    bugsAlone.BugFactor = buggy.BugFactor;
    s.Games = {MarketGame(), clean, buggy, bugsAlone};
    Random r(11);
    int cleanStars = 0, buggyStars = 0, bugsAloneStars = 0, cleanAhead = 0;
    for (int trial = 0; trial < 200; ++trial) {
      for (int v = 1; v <= kReviewerCount; ++v) {
        Reviewer& rv = s.Reviewers[v];
        rv.ActionTaste = static_cast<int16_t>(r.R() * 2);
        rv.LogicTaste = static_cast<int16_t>(r.R() * 2);
        rv.StrategyTaste = static_cast<int16_t>(r.R() * 2);
        rv.ActionLevel = r.RF();
        rv.LogicLevel = r.RF();
        rv.StrategyLevel = r.RF();
        rv.PublisherLevel = r.RF();
        rv.QualityLevel = r.RF();
        rv.TechLevel = r.RF();
        rv.BugLevel = r.RF();
      }
      int16_t best[4] = {0, 0, 0, 0};
      for (int16_t g : {1, 2, 3})
        for (int v = 1; v <= kReviewerCount; ++v)
          best[g] = std::max(best[g], ReviewerScore(s, g, v));
      const int a = ReviewStars(s.tuning, best[1]), b = ReviewStars(s.tuning, best[2]);
      EXPECT_GE(a, b) << skill << ", reviewers " << trial;
      cleanStars += a;
      buggyStars += b;
      cleanAhead += a > b;
      const int c = ReviewStars(s.tuning, best[3]);
      EXPECT_GE(a, c) << skill << ", reviewers " << trial;
      bugsAloneStars += c;
    }
    EXPECT_GE(cleanStars - buggyStars, 200) << skill << ": a star more on average";
    EXPECT_GT(cleanAhead, 150) << skill;
    EXPECT_GE(cleanStars - bugsAloneStars, 80) << skill << ": bugs alone cost stars";
  }
}

TEST_F(ReviewTest, WritesTheWholeArticle) {
  UseMedia("1");
  s.Reviewers[6] = Fan("Ann Lee", 7);
  Review(s, 1);
  EXPECT_EQ(s.Games[1].Rating, 5);
  EXPECT_EQ(Article(),
            "\r\nAlpha\r\n(Beta/Gamma)\r\nGenre:Shooter\r\nRating:*****\r\n"
            "[Start][Reputation+][Action++][Logic++][Strategy++][Quality+][Tech+][Bug+]"
            "[Excellent]\r\nAnn Lee\r\n\r\n");
}

TEST_F(ReviewTest, EqualBestScoresGoToTheHigherSlot) {
  UseMedia("1");
  s.Reviewers[4] = Fan("Four", 5);
  s.Reviewers[7] = Fan("Seven", 5);
  s.Reviewers[9] = Fan("Nine", 4);
  Review(s, 1);
  EXPECT_EQ(s.Games[1].Rating, 4);
  EXPECT_NE(Article().find("\r\nSeven\r\n\r\n"), std::string::npos);
  // The fan of five tests likes the genres, the publisher and the quality only.
  EXPECT_NE(Article().find("[Strategy++][Quality+][Tech-][Bug-][Good]"), std::string::npos);
}

TEST_F(ReviewTest, AGameThatPleasesNobodyGetsReviewerTenAndOneStar) {
  UseMedia("1");
  s.Publishers[4].Reputation = 0.605f;
  Review(s, 1);
  EXPECT_EQ(s.Games[1].Rating, 1);
  EXPECT_NE(Article().find("Rating:*\r\n"), std::string::npos);
  EXPECT_NE(Article().find("[Bad]\r\nCritic10\r\n\r\n"), std::string::npos);
  EXPECT_FLOAT_EQ(s.Publishers[4].Reputation, 0.605f / 1.1f / 1.1f);  // divided twice
}

// The choice starts from the empty slot with a best score of 0: a reviewer who scores 0 takes
// it, but when every reviewer scores below 0 (negative weights, which the tuning check
// refuses) the empty slot keeps it, and the game gets 1 star.
TEST_F(ReviewTest, WhenEveryScoreIsBelowZeroTheEmptySlotKeepsTheReview) {
  UseMedia("1");
  s.tuning.SQual = -3;  // every reviewer dislikes the game's quality ...
  s.tuning.SBugs = -1;
  for (int r = 1; r <= kReviewerCount; ++r) s.Reviewers[r].QualityLevel = 0;
  s.Reviewers[3].BugLevel = 0;  // ... and reviewer 3 its bugs as well
  s.Reviewers[8].BugLevel = 0;
  s.Reviewers[5].Name = "Eve Roe";
  s.Reviewers[5].QualityLevel = 1;  // reviewer 5 alone scores 0
  Review(s, 1);
  EXPECT_EQ(s.Games[1].Rating, ReviewStars(s.tuning, 0));
  EXPECT_NE(Article().find("\r\nEve Roe\r\n\r\n"), std::string::npos) << Article();

  s.Reviewers[5].QualityLevel = 0;  // now all score -3 but reviewers 3 and 8 (-4)
  s.Games.push_back(s.Games[1]);
  Review(s, 2);
  EXPECT_EQ(ReviewerScore(s, 2, 10), -3);
  EXPECT_EQ(s.Games[2].Rating, 1);
  EXPECT_NE(ReviewStars(s.tuning, -3), 1);  // the best negative scorer would have given this
  // The article ends with the empty slot's name: nobody's.
  EXPECT_TRUE(Article().ends_with("]\r\n\r\n\r\n")) << Article();
}

TEST_F(ReviewTest, TheReviewMovesThePublishersReputation) {
  struct Case {
    int tests;  // how many tests the fan passes
    float repMod, before, after;
  };
  const Case cases[] = {
      {7, 1.1f, 0.95f, 1.0f},                 // excellent: 1.045 stops at 1
      {7, 1.1f, 0.5f, 0.5f * 1.1f},           // excellent below the cap
      {5, 1.1f, 0.5f, 0.5f},                  // good: unchanged
      {4, 1.1f, 0.55f, 0.55f / 1.1f},         // average: divided once
      {2, 1.1f, 0.55f, 0.55f / 1.1f / 1.1f},  // bad: divided twice
      {2, 0.0f, 0.55f, 0.55f},                // RepMod 0 leaves it alone
  };
  UseMedia("1");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tests << " tests, RepMod " << c.repMod);
    s.tuning.RepMod = c.repMod;
    s.Publishers[4].Reputation = c.before;
    s.Reviewers[2] = Fan("Fan", c.tests);
    Review(s, 1);
    EXPECT_FLOAT_EQ(s.Publishers[4].Reputation, c.after);
  }
}

TEST_F(ReviewTest, PlaceholdersTakeTheNames) {
  Content content;
  content.review.itemNum = "1";
  content.review.phrases["Start1"] = "%g, %g again, by %d for %p; 100%% and %x.";
  test::UseContent(s, content);
  s.Games[1].Developer = 2;
  Review(s, 1);
  EXPECT_NE(Article().find("\r\nAlpha, Alpha again, by Delta for Gamma; 100%% and %x.\r\n"),
            std::string::npos);
}

TEST_F(ReviewTest, NamesHoldingPlaceholdersStayAsTyped) {
  UseMedia("1", {{"Start1", "[%g|%d|%p]"}});
  s.Games[1].Name = "Hit %d%g";
  s.Developers[0] = "%g Corp %p";
  s.Publishers[4].Name = "%d Press";
  Review(s, 1);
  EXPECT_EQ(Article().substr(0, Article().find("Genre:")),
            "\r\nHit %d%g\r\n(%g Corp %p/%d Press)\r\n");
  EXPECT_NE(Article().find("[Hit %d%g|%g Corp %p|%d Press]"), std::string::npos);
}

TEST_F(ReviewTest, WithoutANumberForItemNumTheArticleHasNoPhrasesAndDrawsNothing) {
  const std::string bare =
      "\r\nAlpha\r\n(Beta/Gamma)\r\nGenre:Shooter\r\nRating:*\r\n\r\nCritic10\r\n\r\n";
  for (const char* itemNum : {"", "  ", "many"}) {
    SCOPED_TRACE(itemNum);
    UseMedia(itemNum);
    s.session.MagazineText = "The Floppy Quill\r\nMarch-1981\r\n";
    const uint64_t drawn = s.rng.Drawn();
    Review(s, 1);
    EXPECT_EQ(Article(), bare);
    EXPECT_EQ(s.rng.Drawn(), drawn);
  }
}

TEST_F(ReviewTest, VariantsAreDrawnFromOneToItemNum) {
  // ItemNum 0 always draws variant 1; ItemNum 3 draws each of 1..3 and nothing else.
  UseMedia("0");
  Review(s, 1);
  EXPECT_NE(Article().find("[Start]"), std::string::npos);

  UseMedia(
      "3",
      {{"Start2", "(two)"}, {"Start3", "(three)"}, {"Start0", "(zero)"}, {"Start4", "(four)"}});
  int seen[5] = {};
  for (int i = 0; i < 60; ++i) {
    s.session.MagazineText = "The Floppy Quill\r\nMarch-1981\r\n";
    Review(s, 1);
    const std::string a = Article();
    seen[0] += a.find("(zero)") != std::string::npos;
    seen[1] += a.find("[Start]") != std::string::npos;
    seen[2] += a.find("(two)") != std::string::npos;
    seen[3] += a.find("(three)") != std::string::npos;
    seen[4] += a.find("(four)") != std::string::npos;
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[4], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_EQ(seen[1] + seen[2] + seen[3], 60);
}

}  // namespace
}  // namespace kbx
