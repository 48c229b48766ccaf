#include "views/skill_estimate.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "core/staff.h"
#include "sim/selection.h"

namespace kbx {

namespace {

// The smallest and the largest random factor the generator gives.
constexpr float kLeastFactor = Random::ToRandomFactor(0.0);
const float kGreatestFactor = Random::ToRandomFactor(std::nextafter(1.0, 0.0));

struct Factors {
  int16_t fee = 0;
  int16_t wage = 0;
};

Factors FactorsOf(const Tuning& t, int kind) {
  switch (kind) {
    case kSelectProgrammers:
      return {t.PrgAPay, t.PrgPay};
    case kSelectDesigners:
      return {t.DesAPay, t.DesPay};
    default:
      return {t.QAAPay, t.QAPay};
  }
}

}  // namespace

std::optional<SkillRange> SkillsAllowedBy(int32_t amount, int16_t factor) {
  // Int(P × F) never falls or never rises as F grows, and a step of F moves P × F by less
  // than 1, so every whole amount between the two ends is possible.
  std::optional<SkillRange> range;
  for (int16_t skill = 1; skill <= 100; ++skill) {
    const int16_t a = PayFor(skill, factor, kLeastFactor);
    const int16_t b = PayFor(skill, factor, kGreatestFactor);
    if (amount < std::min(a, b) || amount > std::max(a, b)) continue;
    if (!range) range = SkillRange{skill, skill};
    range->high = skill;
  }
  return range;
}

std::optional<SkillRange> SkillsAllowedBy(int32_t fee, int16_t feeFactor, int32_t wage,
                                          int16_t wageFactor) {
  const std::optional<SkillRange> byFee = SkillsAllowedBy(fee, feeFactor);
  const std::optional<SkillRange> byWage = SkillsAllowedBy(wage, wageFactor);
  if (!byFee || !byWage) return std::nullopt;
  const SkillRange both{std::max(byFee->low, byWage->low), std::min(byFee->high, byWage->high)};
  if (both.low > both.high) return std::nullopt;
  return both;
}

std::string SkillRangeText(const std::optional<SkillRange>& range) {
  if (!range) return "skill not known";
  if (range->low == range->high) return "skill " + std::to_string(range->low);
  return "skill about " + std::to_string(range->low) + " to " + std::to_string(range->high);
}

std::optional<SkillRange> CandidateSkills(const Tuning& tuning, int kind, const Candidate& c) {
  const Factors f = FactorsOf(tuning, kind);
  return SkillsAllowedBy(c.HireFee, f.fee, c.Pay, f.wage);
}

}  // namespace kbx
