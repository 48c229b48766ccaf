// Capacities of the game's fixed tables.
#pragma once

namespace kbx {

inline constexpr int kMaxProjects = 10000;
inline constexpr int kMaxGames = 30000;
inline constexpr int kPublisherCount = 10;
inline constexpr int kDeveloperCount = 10;  // rival firms; index 0 is the player's firm
inline constexpr int kExpoCount = 5;
inline constexpr int kReviewerCount = 10;
inline constexpr int kCandidateCount = 5;

}  // namespace kbx
