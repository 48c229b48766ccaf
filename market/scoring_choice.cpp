/*
 * Keeps the program-wide choice of scoring version. ScoringVersionsHere asks the processor at run
 * time which versions it can run. ScoringVersionNamed and ScoringFromEnvironment turn a name into
 * one of those. UseScoring and ScoringInUse store and read the choice in one atomic that every
 * caller shares; until UseScoring is called, the choice is the last entry of ScoringVersionsHere.
 */
#include "market/scoring_choice.h"

#include <atomic>
#include <cstdlib>

namespace kbx {

namespace {

// Indexed by the ScoringCode value, so the order must match the enum: kPortable 0, kAvx2 1,
// kAvx512 2.
constexpr std::string_view kNames[] = {"portable", "avx2", "avx512"};

// The version in use: at first the best one here.
std::atomic<ScoringVersion>& InUse() {
  // A function-local static is made on the first call, so the processor is asked only then. The
  // list always holds portable, so back() always has an entry.
  static std::atomic<ScoringVersion> inUse{ScoringVersionsHere().back()};
  return inUse;
}

}  // namespace

std::string_view ScoringVersion::Name() const { return kNames[static_cast<int>(code_)]; }

std::vector<ScoringVersion> ScoringVersionsHere() {
  std::vector<ScoringVersion> versions = {ScoringVersion(ScoringCode::kPortable)};
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  // AVX2 counts only with FMA, and AVX-512 is tested only once AVX2 passed, so the list grows in
  // order with the best version last.
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    versions.push_back(ScoringVersion(ScoringCode::kAvx2));
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw"))
      versions.push_back(ScoringVersion(ScoringCode::kAvx512));
  }
#endif
  return versions;
}

std::optional<ScoringVersion> ScoringVersionNamed(std::string_view name, std::string& error) {
  for (const ScoringVersion& v : ScoringVersionsHere())
    if (v.Name() == name) return v;
  // A name that kNames knows but this processor's list lacks gets the "cannot run" error; for
  // example, "avx512" on an AVX2-only machine. Any other name gets the "unknown" one.
  for (std::string_view known : kNames)
    if (known == name) {
      error = "this processor cannot run the " + std::string(name) + " scoring";
      return std::nullopt;
    }
  error = "unknown scoring \"" + std::string(name) + "\" (portable, avx2 or avx512)";
  return std::nullopt;
}

std::optional<ScoringVersion> ScoringFromEnvironment(std::string& error) {
  const char* name = std::getenv("KBX_SCORING");
  // An unset variable is no error: the best version comes back and error is left as it was.
  if (name == nullptr) return ScoringVersionsHere().back();
  std::optional<ScoringVersion> v = ScoringVersionNamed(name, error);
  if (!v) error = "KBX_SCORING: " + error;
  return v;
}

void UseScoring(ScoringVersion version) { InUse().store(version); }

ScoringVersion ScoringInUse() { return InUse().load(); }

}  // namespace kbx
