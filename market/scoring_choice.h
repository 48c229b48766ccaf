// The versions of the buyers' scoring: built plainly, for processors with AVX2 (eight games a
// step) and for processors with AVX-512 (sixteen). Every version gives the same sales; the
// game uses the best one the processor has, or the one KBX_SCORING names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kbx {

enum class ScoringCode { kPortable, kAvx2, kAvx512 };

// A version of the scoring that this processor runs: only ScoringVersionsHere makes one, so
// no call is ever given a version the processor lacks.
class ScoringVersion {
 public:
  ScoringCode Code() const { return code_; }
  // "portable", "avx2" or "avx512", as KBX_SCORING names it.
  std::string_view Name() const;
  bool operator==(const ScoringVersion&) const = default;

 private:
  explicit ScoringVersion(ScoringCode code) : code_(code) {}
  friend std::vector<ScoringVersion> ScoringVersionsHere();
  ScoringCode code_;
};

// The versions this processor runs, the best one last.
std::vector<ScoringVersion> ScoringVersionsHere();

// The version `name` names ("portable", "avx2", "avx512"), or nullopt with a one-line
// `error` when the name is unknown or the processor lacks that version.
std::optional<ScoringVersion> ScoringVersionNamed(std::string_view name, std::string& error);

// The version the environment variable KBX_SCORING asks for, or the best one here when it is
// not set; nullopt with a one-line `error` as ScoringVersionNamed.
std::optional<ScoringVersion> ScoringFromEnvironment(std::string& error);

// The version Sales(state) uses from now on; the best one here until a program chooses.
// Programs choose at start (ScoringFromEnvironment), before any game is played.
void UseScoring(ScoringVersion version);
ScoringVersion ScoringInUse();

}  // namespace kbx
