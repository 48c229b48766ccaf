/*
 * Orders the firm's own forecast games for the sales table and explains each score. The order
 * comes back as indices into forecast.own, sorted by copies, by name or by release, with ties
 * going to the newer game. DefaultForecastGame takes the first row of the copies order.
 * ForecastScoreText explains a game that sells nothing by comparing its score with the leader's.
 */
#include "views/forecast_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/numbers.h"

namespace kbx {

namespace {

// Names compared letter by letter, the case of the letters A to Z aside.
bool NameBefore(const std::string& a, const std::string& b) {
  // Only A–Z fold to lower case. Bytes compare as unsigned, so characters above 127 sort after all
  // ASCII.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
  });
}

}  // namespace

std::vector<size_t> OrderForecastGames(const SalesForecast& forecast, ForecastOrder order) {
  const std::vector<ForecastGame>& own = forecast.own;
  std::vector<size_t> rows(own.size());
  std::iota(rows.begin(), rows.end(), size_t{0});
  // The newest first among equals: the later index in the market is the later release.
  auto newer = [&own](size_t a, size_t b) { return own[a].game > own[b].game; };
  switch (order) {
    case ForecastOrder::kCopies:
      std::sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
        if (own[a].copies != own[b].copies) return own[a].copies > own[b].copies;
        return newer(a, b);
      });
      break;
    case ForecastOrder::kName:
      std::sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
        // Both directions are tested, so names equal apart from case fall through to the
        // newer-first rule.
        if (NameBefore(own[a].name, own[b].name)) return true;
        if (NameBefore(own[b].name, own[a].name)) return false;
        return newer(a, b);
      });
      break;
    case ForecastOrder::kRelease:
      std::sort(rows.begin(), rows.end(), newer);
      break;
  }
  return rows;
}

std::optional<size_t> DefaultForecastGame(const SalesForecast& forecast) {
  // Most copies wins, and the newest wins among equals; nullopt when the firm has no game in the
  // forecast.
  const std::vector<size_t> rows = OrderForecastGames(forecast, ForecastOrder::kCopies);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

std::string ForecastScoreText(const ForecastGame& game, const ForecastGame* leader) {
  const std::string score = DecimalText(game.score, 1);
  // A game that sells, or one no buyer was counted for, gets the plain score line.
  if (game.copies > 0 || game.buyersSeen == 0) {
    std::string text = "average score: " + score;
    if (leader != nullptr) text += ", the leader " + DecimalText(leader->score, 1);
    return text;
  }
  const std::string start = "It would sell nothing this week: ";
  if (leader == nullptr)
    return start + "every buyer likes another of your games at least as well (average score " +
           score + ").";
  // The scores are shown with one decimal: what reads equal is equal to the player.
  if (std::round(game.score * 10) >= std::round(leader->score * 10))
    return start + "it scores about as well as the leader (average score " + score +
           ", the leader " + DecimalText(leader->score, 1) +
           "), but a buyer who likes several games equally buys the newest of them, so for every "
           "buyer a newer or better game wins.";
  return start + "every buyer likes another game better (average score " + score + ", the leader " +
         DecimalText(leader->score, 1) + ").";
}

}  // namespace kbx
