#include "files/tuning_check.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/numbers.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace {

constexpr int64_t kMin16 = std::numeric_limits<int16_t>::min();
constexpr int64_t kMax16 = std::numeric_limits<int16_t>::max();

// A hiring fee or a wage is Int(Skill × factor × F) with Skill up to 100 and F below 1.5, and
// Skill × factor is itself a 16-bit value: 100 × factor × 1.5 must fit, so the factor is at
// most 218.
constexpr int64_t kMaxPayFactor = kMax16 * 2 / 300;

// NPeople buyers come for each game in stock while at most ten are in stock: NPeople × 10
// must fit its 16 bits.
constexpr int64_t kMaxBuyersPerGame = kMax16 / 10;

// The weeks of play over which the technology ceiling must stay within its field.
constexpr int64_t kCheckedWeeks = int64_t{kTuningCheckYears} * 48;

std::string Number(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<int64_t>(value));
  return NumberText(value, 7);
}

// The problems found so far, each a sentence that names kbx.ini and the section.
class Problems {
 public:
  explicit Problems(std::string_view section)
      : prefix_("kbx.ini, section " + SectionHeader(section) + ": ") {}

  void Add(const std::string& sentence) { list_.push_back(prefix_ + sentence); }

  // `what` must lie within lo..hi; `why` tells the player what breaks otherwise.
  void Range(const std::string& what, double value, double lo, double hi, const std::string& why) {
    if (value >= lo && value <= hi) return;
    const std::string bound = value < lo ? "at least " + Number(lo) : "at most " + Number(hi);
    Add(what + " is " + Number(value) + ", but it must be " + bound + " (" + why + ").");
  }

  std::vector<std::string> Take() { return std::move(list_); }

 private:
  std::string prefix_;
  std::vector<std::string> list_;
};

// The lowest and the highest total that the weights of a score can make: each weight is
// counted or not, some of them several times.
struct ScoreSpan {
  int64_t low = 0, high = 0;
  void Add(int64_t weight, int64_t times = 1) { (weight < 0 ? low : high) += weight * times; }
};

}  // namespace

std::vector<std::string> CheckTuning(const Tuning& t, std::string_view section) {
  Problems problems(section);
  if (section.empty()) {
    problems.Add("no difficulty is chosen (the key Skill of <LOAD> is missing or empty).");
    return problems.Take();
  }

  // A Single too large for its field has become infinite.
  for (const TuningKey& key : kTuningKeys)
    if (const auto* member = std::get_if<float Tuning::*>(&key.field))
      if (!std::isfinite(t.**member))
        problems.Add(std::string(key.name) + " is too large for a number of its kind.");

  // Divisors.
  problems.Range("MaxTech", t.MaxTech, 1, kMax16, "the technology level is divided by it");
  if (t.RepMod == 0)
    problems.Add(
        "RepMod is 0, but it must not be 0 (a review divides the publisher's "
        "reputation by it).");
  if (!(t.QualExp > 0))
    problems.Add("QualExp is " + Number(t.QualExp) +
                 ", but it must be above 0 (the quality bought is QualExp raised to a negative "
                 "power).");
  if (t.PubCrc != 0 && static_cast<double>(t.PubAdvFee) + t.PubCrc == 0)
    problems.Add(
        "PubAdvFee + PubCrc is 0, but it must not be 0 (the publisher's cost of the "
        "copies is divided by it).");

  // The technology ceiling grows by TechSpeed every week and must stay a 16-bit value of at
  // least 1 for a long game.
  if (t.MaxTech >= 1) {
    const double weeks = static_cast<double>(kCheckedWeeks);
    problems.Range("TechSpeed", t.TechSpeed, std::ceil((1.0 - t.MaxTech) / weeks) + 0.0,
                   std::floor((kMax16 - t.MaxTech) / weeks),
                   "MaxTech + TechSpeed × " + std::to_string(kCheckedWeeks) + " weeks (" +
                       std::to_string(kTuningCheckYears) + " years of play) must stay within 1.." +
                       std::to_string(kMax16));
  }

  // Counts.
  problems.Range("NPeople", t.NPeople, 0, kMaxBuyersPerGame,
                 "it is a number of buyers, and NPeople × 10 is a 16-bit number");
  problems.Range("BasePoints", t.BasePoints, 0, kMax16, "it is a number of points");
  if (t.MinPrice > t.MaxPrice)
    problems.Add("MinPrice is " + std::to_string(t.MinPrice) + ", but it must not be above " +
                 "MaxPrice, which is " + std::to_string(t.MaxPrice) + ".");
  else
    problems.Range("MaxPrice - MinPrice", static_cast<double>(t.MaxPrice) - t.MinPrice, 0,
                   std::numeric_limits<int32_t>::max(), "the price range is a 32-bit number");
  problems.Range("PubCrc", t.PubCrc, 0, 1e300, "it makes a number of copies");
  const std::pair<const char*, int16_t> factors[] = {{"PrgAPay", t.PrgAPay}, {"PrgPay", t.PrgPay},
                                                     {"DesAPay", t.DesAPay}, {"DesPay", t.DesPay},
                                                     {"QAAPay", t.QAAPay},   {"QAPay", t.QAPay}};
  for (const auto& [key, factor] : factors)
    problems.Range(key, factor, 0, kMaxPayFactor,
                   "a fee or wage is up to 100 × factor × 1.5, a 16-bit number");

  // Scores are 16-bit sums of the weights. A review's best score is up to
  // T = 3 × SGenre + SRepPub + SQual + STech + SBugs and the stars take 5 × best / (T + 1);
  // a buyer's score adds SPrice and up to five stars' worth of SRating.
  ScoreSpan review;
  review.Add(t.SGenre, 3);
  for (int16_t weight : {t.SRepPub, t.SQual, t.STech, t.SBugs}) review.Add(weight);
  const std::string reviewSum = "3 × SGenre + SRepPub + SQual + STech + SBugs";
  const std::string range = std::to_string(kMin16) + ".." + std::to_string(kMax16);
  // A review weight is what a reviewer adds to his score for what pleases him. Below 0, a game
  // could please every reviewer less than the empty slot that starts the choice, and the
  // review would be written by nobody.
  const std::pair<const char*, int16_t> reviewWeights[] = {{"SGenre", t.SGenre},
                                                           {"SRepPub", t.SRepPub},
                                                           {"SQual", t.SQual},
                                                           {"STech", t.STech},
                                                           {"SBugs", t.SBugs}};
  for (const auto& [key, weight] : reviewWeights)
    problems.Range(key, weight, 0, kMax16,
                   "a review weight is added to a reviewer's score for what pleases him");
  if (5 * review.high > kMax16)
    problems.Add("the review weights are out of range: 5 × (" + reviewSum + ") can reach " +
                 std::to_string(5 * review.high) + ", but it must stay within " + range + ".");
  ScoreSpan buyer = review;
  buyer.Add(t.SPrice);
  buyer.Add(t.SRating, 5);
  // Weights the review check refused already are not named twice.
  if (5 * review.high <= kMax16 && review.low == 0 && (buyer.high > kMax16 || buyer.low < kMin16))
    problems.Add("the buyers' weights are out of range: " + reviewSum +
                 " + SPrice + 5 × SRating can reach " +
                 std::to_string(buyer.high > kMax16 ? buyer.high : buyer.low) +
                 ", but a buyer's score must stay within " + range + ".");
  return problems.Take();
}

std::string TuningMessage(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) {
    if (!text.empty()) text += "\r\n";
    text += problem;
  }
  return text;
}

}  // namespace kbx
