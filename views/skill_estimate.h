// What a player can work out of a person's skill from money he has seen: a hiring fee and a
// weekly wage are each Int(Skill × factor × F), with the difficulty's factor and a random F
// between 0.5 and 1.5, so each allows a range of skills and the two together allow less.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_state.h"

namespace kbx {

struct SkillRange {
  int16_t low = 1;
  int16_t high = 100;
};

// The skills from 1 to 100 for which `amount` is a possible PayFor(skill, factor, F).
std::optional<SkillRange> SkillsAllowedBy(int32_t amount, int16_t factor);

// The skills both allow; nullopt when none does.
std::optional<SkillRange> SkillsAllowedBy(int32_t fee, int16_t feeFactor, int32_t wage,
                                          int16_t wageFactor);

// "skill about 40 to 60", "skill 57" when one skill is left, "skill not known" when none.
std::string SkillRangeText(const std::optional<SkillRange>& range);

// A candidate of the hiring window (kind: kSelectProgrammers, kSelectDesigners or
// kSelectTesters) by his fee and wage.
std::optional<SkillRange> CandidateSkills(const Tuning& tuning, int kind, const Candidate& c);

}  // namespace kbx
