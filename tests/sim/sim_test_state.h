// Small hand-built game states for the weekly-simulation tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "tests/support/builders.h"

namespace kbx::test {

// A state in January 1980, week 1, with a seeded generator, calm tuning (no rival releases,
// no running costs), ten named publishers with money, no exhibition on any date, and empty
// content of its own (no files are read).
inline GameState SimState(uint64_t seed = 1) {
  GameState state;
  UseContent(state, Content());
  state.rng.Seed(seed);
  state.curDate = CurDate{1, 1980, 1};
  state.PlayerName = "Ann";
  state.FirmName = "Acme";
  state.Developers[0] = state.FirmName;
  state.MaxTech = 100;
  Tuning& t = state.tuning;
  t.PrgAnnounce = 0.5f;
  t.DesAnnounce = 0.5f;
  t.PrgBugsMod = 10;
  t.QABugsMod = 10;
  t.BugsMod = 0.01f;
  t.PubAdvFee = 0.5f;
  t.PubCrc = 1.5f;
  t.MinPrice = 10;
  t.MaxPrice = 50;
  for (int i = 1; i <= kPublisherCount; ++i) {
    state.Publishers[i].Name = "Pub" + std::to_string(i);
    state.Publishers[i].Money = 20000;
  }
  for (int i = 1; i <= kDeveloperCount; ++i) state.Developers[i] = "Dev" + std::to_string(i);
  for (int i = 1; i <= kExpoCount; ++i) state.Expos[i].Name = "Show" + std::to_string(i);
  return state;
}

// SimState playing from the files of `folder`: kbx.ini and the name files there are read as
// the game reads them.
inline GameState SimStateIn(const std::filesystem::path& folder, uint64_t seed = 1) {
  GameState state = SimState(seed);
  state.session.folder = folder;
  state.session.content = ContentHolder();
  return state;
}

inline void Hire(std::vector<StaffMember>& staff, const std::string& name, int16_t pay,
                 int16_t skill = 50, int16_t project = 0) {
  staff.push_back(StaffMember{.Name = name, .Skill = skill, .Pay = pay, .Project = project});
}

inline int16_t AddProject(GameState& state, const std::string& name, int16_t stage,
                          int32_t prgNeeded = 100, int32_t desNeeded = 100) {
  state.Projects.push_back(ProjectBuilder(name).Stage(stage).Needed(prgNeeded, desNeeded));
  return state.ProjCount();
}

inline std::vector<int16_t> ProjectsOf(const std::vector<StaffMember>& staff) {
  std::vector<int16_t> projects;
  for (const StaffMember& member : staff) projects.push_back(member.Project);
  return projects;
}

inline std::vector<std::string> NamesOf(const std::vector<StaffMember>& staff) {
  std::vector<std::string> names;
  for (const StaffMember& member : staff) names.push_back(member.Name);
  return names;
}

}  // namespace kbx::test
