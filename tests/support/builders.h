// Market games and projects for tests, written as the fields the test cares about; every
// other field is as a fresh record has it:
//
//   state.Games.push_back(GameBuilder("Alpha").Publisher(4).Genres(0.9f, 0.05f, 0.05f));
//   state.Projects.push_back(ProjectBuilder("Gem").Needed(400, 300).Stage(kStageReady));
//
// Employees are written in the short form "Name/Pay/Project/Skill":
//
//   state.Programmers = StaffList({"Ann/10/0/50", "Bob/10/1/60"});
//   EXPECT_EQ(StaffLines(state.Programmers), (std::vector<std::string>{"Ann/10/0/50"}));
//
// What kbx.ini and the name files would give is built in memory and put in force:
//
//   Content content;
//   content.names = PersonNamesOf({"Ann", "Eve"}, {"Lee"});
//   UseContent(state, std::move(content));
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_state.h"

namespace kbx::test {

class GameBuilder {
 public:
  explicit GameBuilder(std::string name) { game_.Name = std::move(name); }

  GameBuilder& Quality(int16_t v) { return Set(game_.Quality, v); }
  GameBuilder& Tech(int16_t v) { return Set(game_.Tech, v); }
  GameBuilder& Publisher(int16_t v) { return Set(game_.Publisher, v); }
  GameBuilder& Developer(int16_t v) { return Set(game_.Developer, v); }
  GameBuilder& Genres(float action, float strategy, float logic) {
    game_.Action = action;
    game_.Strategy = strategy;
    game_.Logic = logic;
    return *this;
  }
  GameBuilder& Price(int32_t v) { return Set(game_.Price, v); }
  GameBuilder& Takings(int32_t v) { return Set(game_.Takings, v); }
  GameBuilder& ProfitShare(float v) { return Set(game_.ProfitShare, v); }
  GameBuilder& Circulation(int32_t v) { return Set(game_.Circulation, v); }
  GameBuilder& BugFactor(float v) { return Set(game_.BugFactor, v); }
  GameBuilder& WeekSales(int32_t v) { return Set(game_.WeekSales, v); }
  GameBuilder& Rating(int16_t v) { return Set(game_.Rating, v); }

  operator MarketGame() const { return game_; }

 private:
  template <typename T>
  GameBuilder& Set(T& field, T value) {
    field = value;
    return *this;
  }
  MarketGame game_;
};

class ProjectBuilder {
 public:
  explicit ProjectBuilder(std::string name) { project_.Name = std::move(name); }

  // The programming and design points needed, and those done.
  ProjectBuilder& Needed(int32_t programming, int32_t design) {
    project_.PrgNeeded = programming;
    project_.DesNeeded = design;
    return *this;
  }
  ProjectBuilder& Done(int32_t programming, int32_t design) {
    project_.PrgDone = programming;
    project_.DesDone = design;
    return *this;
  }
  ProjectBuilder& Bugs(int32_t v) { return Set(project_.Bugs, v); }
  ProjectBuilder& Quality(int32_t v) { return Set(project_.Quality, v); }
  ProjectBuilder& Tech(int32_t v) { return Set(project_.Tech, v); }
  ProjectBuilder& Publisher(int16_t v) { return Set(project_.Publisher, v); }
  ProjectBuilder& Price(int32_t v) { return Set(project_.Price, v); }
  ProjectBuilder& Genres(float action, float strategy, float logic) {
    project_.Action = action;
    project_.Strategy = strategy;
    project_.Logic = logic;
    return *this;
  }
  ProjectBuilder& Stage(int16_t v) { return Set(project_.Stage, v); }
  ProjectBuilder& ProfitShare(float v) { return Set(project_.ProfitShare, v); }
  ProjectBuilder& Circulation(int32_t v) { return Set(project_.Circulation, v); }
  ProjectBuilder& BetaWeeks(int16_t v) { return Set(project_.BetaWeeks, v); }
  ProjectBuilder& Compatible(int16_t v) { return Set(project_.Compatible, v); }

  operator Project() const { return project_; }

 private:
  template <typename T>
  ProjectBuilder& Set(T& field, T value) {
    field = value;
    return *this;
  }
  Project project_;
};

// An employee from "Name/Pay/Project/Skill" (a well-formed fixture: three whole numbers).
inline StaffMember StaffFrom(std::string_view line) {
  StaffMember member;
  const size_t a = line.find('/');
  const size_t b = line.find('/', a + 1);
  const size_t c = line.find('/', b + 1);
  member.Name = std::string(line.substr(0, a));
  member.Pay = static_cast<int16_t>(std::stoi(std::string(line.substr(a + 1, b - a - 1))));
  member.Project = static_cast<int16_t>(std::stoi(std::string(line.substr(b + 1, c - b - 1))));
  member.Skill = static_cast<int16_t>(std::stoi(std::string(line.substr(c + 1))));
  return member;
}

inline std::vector<StaffMember> StaffList(std::initializer_list<std::string_view> lines) {
  std::vector<StaffMember> staff;
  for (std::string_view line : lines) staff.push_back(StaffFrom(line));
  return staff;
}

// A collection in the short form, for comparing it with a list of such lines.
inline std::vector<std::string> StaffLines(const std::vector<StaffMember>& staff) {
  std::vector<std::string> lines;
  for (const StaffMember& m : staff)
    lines.push_back(m.Name + "/" + std::to_string(m.Pay) + "/" + std::to_string(m.Project) + "/" +
                    std::to_string(m.Skill));
  return lines;
}

// Puts `content` in force in `state`, as reading kbx.ini and the name files would; the turn
// does not read the files over it.
inline void UseContent(GameState& state, Content content) {
  state.session.content.current = std::make_shared<const Content>(std::move(content));
}

// The names of one country: any of `first` with any of `last`.
inline PersonNames PersonNamesOf(std::vector<std::string> first, std::vector<std::string> last) {
  PersonNames names;
  names.sets.push_back({std::move(first), std::move(last)});
  names.countries.push_back(0);
  return names;
}

}  // namespace kbx::test
