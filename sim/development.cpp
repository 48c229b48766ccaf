#include "sim/development.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numbers.h"
#include "core/staff.h"
#include "market/review.h"
#include "sim/selection.h"

namespace kbx {

namespace {

// The project a member works on, or nullptr when he is free or his project index is not
// one of the game's projects (a damaged saved game).
Project* AssignedProject(GameState& state, const StaffMember& member) {
  if (member.Project < 1 || member.Project > state.ProjCount()) return nullptr;
  return &state.Projects[member.Project];
}

// Points after one week's work: done + Skill × F, rounded, as a 32-bit value.
int32_t AddWork(int32_t done, int16_t skill, float factor) {
  const float work = static_cast<float>(skill) * factor;
  return ToInt32(static_cast<double>(done) + static_cast<double>(work));
}

void ProgrammerWorks(GameState& state, Project& p, int16_t skill) {
  if (p.Stage == kStageDeveloping || p.Stage == kStageReady) {
    p.PrgDone = AddWork(p.PrgDone, skill, state.rng.RandomFactor());
    const int32_t cap = PrgAnnounceCap(state, p);
    if (p.PrgDone > cap) {
      // An overshoot is cut back to the announcement level, and that week makes no bugs.
      p.PrgDone = cap;
      return;
    }
  } else if (p.Stage == kStageContract || p.Stage == kStageTesting) {
    p.PrgDone = AddWork(p.PrgDone, skill, state.rng.RandomFactor());
    if (p.PrgDone >= p.PrgNeeded) {
      p.PrgDone = p.PrgNeeded;
      return;
    }
  } else {
    return;
  }
  if ((100.0 - skill) / 100.0 > state.rng.R()) {
    const float f = state.rng.RandomFactor();
    const int32_t bugs = ToInt32(static_cast<double>(state.tuning.PrgBugsMod * f));
    p.Bugs = Clamp32(static_cast<int64_t>(p.Bugs) + bugs);
  }
}

void DesignerWorks(GameState& state, Project& p, int16_t skill) {
  if (p.Stage == kStageDeveloping || p.Stage == kStageReady) {
    p.DesDone = AddWork(p.DesDone, skill, state.rng.RandomFactor());
    p.DesDone = std::min(p.DesDone, DesAnnounceCap(state, p));
  } else if (p.Stage == kStageContract) {
    p.DesDone = AddWork(p.DesDone, skill, state.rng.RandomFactor());
    p.DesDone = std::min(p.DesDone, p.DesNeeded);
  }
}

void TesterWorks(GameState& state, Project& p, int16_t skill) {
  if (p.Stage != kStageTesting) return;
  if (skill / 100.0 > state.rng.R()) {
    const int32_t removed = ToInt32(static_cast<double>(state.tuning.QABugsMod) * state.rng.R());
    p.Bugs = std::max(Clamp32(static_cast<int64_t>(p.Bugs) - removed), 0);
  }
}

// Takes every member of `staff` off project `project`. The whole collection is written anew
// in its order, its other members included.
void ReleaseStaff(std::vector<StaffMember>& staff, int16_t project) {
  for (StaffMember& member : staff) {
    if (member.Project == project) member.Project = 0;
    RewriteStaff(member);
  }
}

// A project under contract has reached its full points: it goes into beta-testing. True when
// the player chose no weeks of testing, so that the scan has to start again.
bool StartTesting(GameState& state, Frontend& frontend, int16_t i) {
  Project& p = state.Projects[i];
  p.Stage = kStageTesting;
  ReleaseStaff(state.Programmers, i);
  ReleaseStaff(state.Designers, i);
  // A reusable engine carries the firm's best technology as soon as development is complete:
  // the engine is as good as the best game built on it, never better than the technology
  // that exists, so it ages as MaxTech grows. (Adding each game's technology to the engine's
  // would double it with every compatible game and soon leave MaxTech far behind.)
  if (p.Compatible != 0) state.CurTech = std::max(state.CurTech, Clamp16(p.Tech));

  const std::string name = p.Name;
  const std::optional<std::string> reply = frontend.AskText(
      Ask::kBetaWeeks, "Developing of " + name + " finished. Enter duration of beta-testing.",
      "Beta-testing", "0");
  // The windows opened below may change the projects; look the project up afresh.
  state.Projects[i].BetaWeeks = BetaWeeksFromReply(reply);
  if (state.Projects[i].BetaWeeks > 0) {
    state.session.SelectCaption = "Choose testers";
    const std::vector<int> rows = frontend.ChooseRows(Ask::kTesters, state.session.SelectCaption,
                                                      SelectionRows(state, kSelectTesters));
    ApplyStaffSelection(state, kSelectTesters, i, rows);
    return false;
  }
  return true;
}

// The beta-testing of project i has run out: it is finished and goes onto the market.
void Finish(GameState& state, Frontend& frontend, int16_t i) {
  const int16_t game = ReleaseProject(state, i);
  if (game == 0) return;  // the market is full; the project waits in testing
  Project& p = state.Projects[i];
  p.Stage = kStageReleased;
  ReleaseStaff(state.Testers, i);
  frontend.Message(p.Name + " finished!\r\nBugs:" + std::to_string(p.Bugs), "Finished!",
                   Icon::kNone);
  Review(state, game);
}

}  // namespace

int32_t PrgAnnounceCap(const GameState& state, const Project& project) {
  return Clamp32(
      Int(static_cast<double>(project.PrgNeeded) * static_cast<double>(state.tuning.PrgAnnounce)));
}

int32_t DesAnnounceCap(const GameState& state, const Project& project) {
  return Clamp32(
      Int(static_cast<double>(project.DesNeeded) * static_cast<double>(state.tuning.DesAnnounce)));
}

void DevelopmentStep(GameState& state) {
  // Each member's work is read off his project's points and bugs before and after it. The
  // last week's lists are written over, so a turn makes no new ones.
  LastWeekWork& work = state.session.lastWeekWork ? *state.session.lastWeekWork
                                                  : state.session.lastWeekWork.emplace();
  work.week = state.curDate;
  work.programmers.clear();
  work.designers.clear();
  work.testers.clear();
  for (const StaffMember& member : state.Programmers) {
    StaffWork& done = work.programmers.emplace_back(StaffWork{member});
    if (Project* p = AssignedProject(state, done.member)) {
      const int32_t points = p->PrgDone;
      const int32_t bugs = p->Bugs;
      ProgrammerWorks(state, *p, done.member.Skill);
      done.points = Clamp32(static_cast<int64_t>(p->PrgDone) - points);
      done.bugsMade = Clamp32(static_cast<int64_t>(p->Bugs) - bugs);
    }
  }
  for (const StaffMember& member : state.Designers) {
    StaffWork& done = work.designers.emplace_back(StaffWork{member});
    if (Project* p = AssignedProject(state, done.member)) {
      const int32_t points = p->DesDone;
      DesignerWorks(state, *p, done.member.Skill);
      done.points = Clamp32(static_cast<int64_t>(p->DesDone) - points);
    }
  }
  for (const StaffMember& member : state.Testers) {
    StaffWork& done = work.testers.emplace_back(StaffWork{member});
    if (Project* p = AssignedProject(state, done.member)) {
      const int32_t bugs = p->Bugs;
      TesterWorks(state, *p, done.member.Skill);
      done.bugsRemoved = Clamp32(static_cast<int64_t>(bugs) - p->Bugs);
    }
  }
}

int16_t BetaWeeksFromReply(const std::optional<std::string>& reply) {
  if (!reply) return 0;
  return std::max<int16_t>(ToInt16(Val(*reply)), 0);
}

void StageScan(GameState& state, Frontend& frontend) {
  const int16_t count = state.ProjCount();
  for (int16_t i = 1; i <= count; ++i) {
    Project& p = state.Projects[i];
    switch (p.Stage) {
      case kStageDeveloping:
        if (p.PrgDone == PrgAnnounceCap(state, p) && p.DesDone == DesAnnounceCap(state, p)) {
          p.Stage = kStageReady;
          frontend.Message(p.Name + " ready for announcement", "Progress", Icon::kNone);
        }
        break;
      case kStageContract:
        if (p.PrgDone == p.PrgNeeded && p.DesDone == p.DesNeeded &&
            StartTesting(state, frontend, i)) {
          // No testing wanted: start again from the first project, so that this one is
          // finished in this same scan (and every earlier project in testing counts down).
          i = 0;
        }
        break;
      case kStageTesting:
        // A count below 0 (from a damaged saved game) would never run out; it ends like 0.
        if (p.BetaWeeks > 0)
          --p.BetaWeeks;
        else
          Finish(state, frontend, i);
        break;
      default:
        break;
    }
  }
}

int16_t QualityClass(const GameState& state, int32_t quality) {
  return ToInt16(quality / 100.0 + static_cast<double>(state.tuning.KQual));
}

int16_t ReleaseProject(GameState& state, int16_t project) {
  if (state.GameCount() >= kMaxGames) return 0;
  const Project& p = state.Projects[project];
  MarketGame g;
  g.Developer = 0;
  g.Circulation = p.Circulation;
  g.Action = p.Action;
  g.Strategy = p.Strategy;
  g.Logic = p.Logic;
  g.Name = p.Name;
  g.Price = p.Price;
  g.Takings = 0;
  g.Quality = QualityClass(state, p.Quality);
  g.Tech = Clamp16(p.Tech);
  g.Publisher = p.Publisher;
  g.ProfitShare = p.ProfitShare;
  const double bugFactor =
      std::exp(-static_cast<double>(p.Bugs) * static_cast<double>(state.tuning.BugsMod));
  g.BugFactor = static_cast<float>(std::min(bugFactor, 1.0));
  state.Games.push_back(std::move(g));
  return state.GameCount();
}

}  // namespace kbx
