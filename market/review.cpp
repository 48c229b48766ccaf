#include "market/review.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/calendar.h"
#include "core/genre.h"
#include "core/numbers.h"
#include "market/rankings.h"

namespace kbx {
namespace {

// The genre test of a taste: 0 likes a share below the level, 1 a share above it; equality
// never pleases. Empty for a taste the game does not know.
std::optional<bool> GenrePleases(int16_t taste, float share, float level) {
  if (taste == 0) return share < level;
  if (taste == 1) return share > level;
  return std::nullopt;
}

float TechShare(const GameState& state, const MarketGame& g) {
  return static_cast<float>(static_cast<double>(g.Tech) / static_cast<double>(state.MaxTech));
}

// The reviewer's bug test: the game's bug factor (1 for a game free of bugs) above the
// reviewer's level.
bool BugsPlease(const MarketGame& g, const Reviewer& r) { return g.BugFactor > r.BugLevel; }

float ReputationOf(const GameState& state, const MarketGame& g) {
  const bool known = g.Publisher >= 1 && g.Publisher <= kPublisherCount;
  return known ? state.Publishers[g.Publisher].Reputation : 0.0f;
}

// The phrase kinds the article uses, in order, for the chosen reviewer and the rating.
std::vector<std::string> PhraseKinds(const GameState& state, const MarketGame& g, const Reviewer& r,
                                     int16_t stars) {
  std::vector<std::string> kinds{"Start"};
  kinds.push_back(ReputationOf(state, g) > r.PublisherLevel ? "Reputation+" : "Reputation-");
  auto genre = [&](const char* name, int16_t taste, float share, float level) {
    const std::optional<bool> pleases = GenrePleases(taste, share, level);
    if (!pleases) return;
    const char* mark = taste == 0 ? (*pleases ? "--" : "-+") : (*pleases ? "++" : "+-");
    kinds.push_back(std::string(name) + mark);
  };
  genre("Action", r.ActionTaste, g.Action, r.ActionLevel);
  genre("Logic", r.LogicTaste, g.Logic, r.LogicLevel);
  genre("Strategy", r.StrategyTaste, g.Strategy, r.StrategyLevel);
  kinds.push_back(g.Quality > r.QualityLevel ? "Quality+" : "Quality-");
  kinds.push_back(TechShare(state, g) > r.TechLevel ? "Tech+" : "Tech-");
  kinds.push_back(BugsPlease(g, r) ? "Bug+" : "Bug-");
  kinds.push_back(stars == 5 ? "Excellent" : stars == 4 ? "Good" : stars == 3 ? "Average" : "Bad");
  return kinds;
}

// The article's run of phrases: one variant of each kind, drawn at random from the media
// section. Without a usable ItemNum the article has no phrases and draws nothing.
std::string Phrases(const ReviewPhrases& media, Random& rng,
                    const std::vector<std::string>& kinds) {
  // ItemNum must begin with a number.
  const std::optional<ScannedNumber> scanned = ScanNumber(media.itemNum);
  if (!scanned) return {};
  const double n = Val(media.itemNum);
  std::string phrases;
  for (const std::string& kind : kinds) {
    int64_t variant = Int(static_cast<double>(rng.RF()) * n);
    if (variant < std::numeric_limits<int64_t>::max()) ++variant;
    phrases += media.Phrase(kind + std::to_string(variant));
  }
  return phrases;
}

void MoveReputation(Publisher& p, float repMod, int16_t stars) {
  if (repMod == 0) return;  // a broken RepMod leaves reputations alone
  if (stars == 5) {
    p.Reputation = p.Reputation * repMod;
    if (p.Reputation > 1) p.Reputation = 1;
  } else if (stars == 3) {
    p.Reputation = p.Reputation / repMod;
  } else if (stars != 4) {
    p.Reputation = p.Reputation / repMod / repMod;
  }
}

}  // namespace

int16_t ReviewerScore(const GameState& state, int16_t game, int r) {
  const MarketGame& g = state.Games[game];
  const Reviewer& rv = state.Reviewers[r];
  const Tuning& t = state.tuning;
  int64_t score = 0;
  for (const std::optional<bool> pleases :
       {GenrePleases(rv.ActionTaste, g.Action, rv.ActionLevel),
        GenrePleases(rv.LogicTaste, g.Logic, rv.LogicLevel),
        GenrePleases(rv.StrategyTaste, g.Strategy, rv.StrategyLevel)})
    if (pleases.value_or(false)) score += t.SGenre;
  if (ReputationOf(state, g) > rv.PublisherLevel) score += t.SRepPub;
  if (g.Quality > rv.QualityLevel) score += t.SQual;
  if (TechShare(state, g) > rv.TechLevel) score += t.STech;
  if (BugsPlease(g, rv)) score += t.SBugs;
  return Clamp16(score);
}

int16_t ReviewStars(const Tuning& t, int16_t best) {
  const int16_t top = Clamp16(3 * int64_t{t.SGenre} + t.SRepPub + t.SQual + t.STech + t.SBugs);
  const int16_t five = Clamp16(5 * int64_t{best});
  const int16_t below = Clamp16(int64_t{top} + 1);
  const int16_t stars = Clamp16(Int(static_cast<double>(five) / below));
  return Clamp16(int64_t{stars} + 1);
}

std::string FillPlaceholders(std::string_view phrases, std::string_view game,
                             std::string_view publisher, std::string_view developer) {
  std::string out;
  out.reserve(phrases.size());
  for (size_t i = 0; i < phrases.size(); ++i) {
    if (phrases[i] == '%' && i + 1 < phrases.size()) {
      const char mark = phrases[i + 1];
      const std::string_view* name = mark == 'g'   ? &game
                                     : mark == 'p' ? &publisher
                                     : mark == 'd' ? &developer
                                                   : nullptr;
      if (name != nullptr) {
        out += *name;
        ++i;
        continue;
      }
    }
    out += phrases[i];
  }
  return out;
}

void Review(GameState& state, int16_t game) {
  if (game < 1 || game > state.GameCount()) return;
  MarketGame& g = state.Games[game];

  // The reviewer the game pleases most; among equals the higher slot, reviewer 10 when the
  // game pleases nobody. The choice starts from the empty slot 0 with a best score of 0, so
  // when negative weights (which the tuning check refuses) leave every score below 0, the
  // empty slot stays chosen and the game gets 1 star.
  int16_t best = 0;
  int chosen = 0;
  for (int r = 1; r <= kReviewerCount; ++r) {
    const int16_t score = ReviewerScore(state, game, r);
    if (score >= best) {
      best = score;
      chosen = r;
    }
  }
  const Reviewer& reviewer = state.Reviewers[chosen];
  const int16_t stars = ReviewStars(state.tuning, best);
  g.Rating = stars;

  const std::string gameName = g.Name;
  const std::string publisherName(PublisherName(state, g.Publisher));
  const std::string developerName(DeveloperName(state, g.Developer));

  std::string article = "\r\n" + gameName + "\r\n(" + developerName + "/" + publisherName +
                        ")\r\nGenre:" + GenreName(g.Action, g.Strategy, g.Logic) +
                        "\r\nRating:" + std::string(std::max<int16_t>(stars, 0), '*') + "\r\n";
  const std::string phrases = Phrases(state.session.content.Current().review, state.rng,
                                      PhraseKinds(state, g, reviewer, stars));
  article += FillPlaceholders(phrases, gameName, publisherName, developerName);
  if (g.Publisher >= 1 && g.Publisher <= kPublisherCount)
    MoveReputation(state.Publishers[g.Publisher], state.tuning.RepMod, stars);
  article += "\r\n" + reviewer.Name + "\r\n\r\n";
  state.session.MagazineText += article;
}

std::string MagazineTitle(const Content& content) {
  const std::string& title = content.texts.magazine;
  if (title.find_first_not_of(" \t") == std::string::npos)
    return std::string(kDefaultMagazineTitle);
  return title;
}

std::string MagazineHeader(const GameState& state, const CurDate& date) {
  return MagazineTitle(state.session.content.Current()) + "\r\n" + MonthName(date.Month) + "-" +
         std::to_string(date.Year) + "\r\n";
}

}  // namespace kbx
