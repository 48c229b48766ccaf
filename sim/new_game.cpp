/*
 * Sets up a new game. InitGame reads the content, checks the tuning, asks for the names, and then
 * fills publishers, developers, exhibitions, reviewers, candidates and the date. Every random
 * value comes from state.rng in the order the statements run, so reordering them changes which
 * draw each value gets. The caption and exhibition-notice builders, and AddPrg, are also used
 * outside InitGame.
 */
#include "sim/new_game.h"

#include "core/calendar.h"
#include "core/career.h"
#include "core/numbers.h"
#include "core/person_names.h"
#include "core/staff.h"
#include "files/game_folder.h"
#include "files/tuning_check.h"
#include "files/tuning_file.h"
#include "market/review.h"
#include "sim/content_update.h"

namespace kbx {

std::string MainCaption(const GameState& state) {
  return state.FirmName + "(chairman - " + state.PlayerName + ")";
}

std::string BuildExpoNotice(const GameState& state) {
  std::string notice;
  for (int i = 1; i <= kExpoCount; ++i) {
    const Expo& e = state.Expos[i];
    // Lines are joined by CR LF, with none after the last.
    if (i > 1) notice += "\r\n";
    // The day shown is the first of the week: week 1 gives 1, week 3 gives 3*7-6 = 15, week 4
    // gives 22.
    notice += e.Name + (i == 1 ? " will be held at " : " will be hold at ") +
              std::to_string(e.Week * 7 - 6) + " - " + MonthName(e.Month);
  }
  return notice;
}

void DrawExpoDates(GameState& state) {
  // All dates are zeroed first. Exhibitions not yet drawn then hold 0/0 and never clash with a
  // drawn pair, whose month and week are at least 1.
  for (int i = 1; i <= kExpoCount; ++i) {
    state.Expos[i].Month = 0;
    state.Expos[i].Week = 0;
  }
  for (int i = 1; i <= kExpoCount; ++i) {
    Expo& e = state.Expos[i];
    bool clash = true;
    // Both month and week are redrawn until no other exhibition has the same pair.
    while (clash) {
      e.Month = static_cast<int16_t>(Int(state.rng.R() * 12) + 1);
      e.Week = static_cast<int16_t>(Int(state.rng.R() * 4) + 1);
      clash = false;
      for (int j = 1; j <= kExpoCount; ++j)
        if (j != i && state.Expos[j].Month == e.Month && state.Expos[j].Week == e.Week)
          clash = true;
    }
  }
}

void AddPrg(GameState& state) {
  const Tuning& t = state.tuning;
  const PersonNames& names = state.session.content.Current().names;
  // The draws for each row go in order: three names, three skills, three fees, then three wages.
  for (int i = 1; i <= kCandidateCount; ++i) {
    Candidate& prg = state.PrgCandidates[i];
    Candidate& des = state.DesCandidates[i];
    Candidate& qa = state.QACandidates[i];
    prg.Name = RandomPersonName(names, state.rng);
    des.Name = RandomPersonName(names, state.rng);
    qa.Name = RandomPersonName(names, state.rng);
    for (Candidate* c : {&prg, &des, &qa})
      c->Skill = static_cast<int16_t>(Int(state.rng.R() * 100) + 1);
    // Each fee and each wage takes its own RandomFactor, six per row.
    prg.HireFee = PayFor(prg.Skill, t.PrgAPay, state.rng.RandomFactor());
    des.HireFee = PayFor(des.Skill, t.DesAPay, state.rng.RandomFactor());
    qa.HireFee = PayFor(qa.Skill, t.QAAPay, state.rng.RandomFactor());
    prg.Pay = PayFor(prg.Skill, t.PrgPay, state.rng.RandomFactor());
    des.Pay = PayFor(des.Skill, t.DesPay, state.rng.RandomFactor());
    qa.Pay = PayFor(qa.Skill, t.QAPay, state.rng.RandomFactor());
  }
}

bool InitGame(GameState& state, Frontend& frontend) {
  // The new game reads kbx.ini and the name files as they stand now.
  ReadNewGameContent(state, frontend);
  // Held here so the content used for set-up stays alive to the end, whatever replaces
  // state.session.content.current.
  const std::shared_ptr<const Content> content = state.session.content.current;
  // A kbx.ini the game cannot work with is refused before the player types anything.
  const std::string skill = SkillSection(state);
  // The tuning is read into a local and stored in state only after the names are asked. A refused
  // kbx.ini returns before anything in the state is set.
  const Tuning tuning = ReadTuning(IniPath(state), skill);
  const std::vector<std::string> problems = CheckTuning(tuning, skill);
  if (!problems.empty()) {
    frontend.Message(TuningMessage(problems) + "\r\nCorrect kbx.ini and start the game again.",
                     kIniFile, Icon::kWarning);
    return false;
  }

  std::optional<std::string> name =
      frontend.AskText(Ask::kPlayerName, "Enter your name:", "LogIn", "");
  // A cancelled or empty answer takes the default name.
  state.PlayerName = name && !name->empty() ? *name : "Tamsin";
  std::optional<std::string> firm =
      frontend.AskText(Ask::kFirmName, "Enter firm name:", "LogIn", "");
  state.FirmName = firm && !firm->empty() ? *firm : "Corvalin";
  // Names typed by the player stay on one line: the saved game holds one value a line.
  for (std::string* text : {&state.PlayerName, &state.FirmName})
    for (char& c : *text)
      if (c == '\r' || c == '\n') c = ' ';

  frontend.BeginWait();
  state.tuning = tuning;
  // Each new game gets a new career identity, which the journal's name and header use.
  state.session.career = NewCareerIdentity();
  state.CurCash = state.tuning.CurCash;
  state.MaxTech = state.tuning.MaxTech;
  state.CurTech = 0;

  for (int i = 1; i <= kPublisherCount; ++i)
    state.Publishers[i].Name = content->texts.publishers[i];
  // Names are set in a separate loop first, so the draws for each publisher are its money and then
  // its reputation.
  for (int i = 1; i <= kPublisherCount; ++i) {
    state.Publishers[i].Money = static_cast<int32_t>(Int(state.rng.R() * 40000) + 10000);
    state.Publishers[i].Reputation = static_cast<float>(state.rng.R());
  }
  // Slot 0 holds the player's own firm; the rivals from the content fill slots 1 to
  // kDeveloperCount.
  state.Developers[0] = state.FirmName;
  for (int i = 1; i <= kDeveloperCount; ++i) state.Developers[i] = content->texts.developers[i];
  for (int i = 1; i <= kExpoCount; ++i) state.Expos[i].Name = content->texts.shows[i];
  DrawExpoDates(state);
  state.session.ExpoNotice = BuildExpoNotice(state);

  for (int i = 1; i <= kReviewerCount; ++i) {
    Reviewer& r = state.Reviewers[i];
    r.Name = RandomPersonName(content->names, state.rng);
    r.ActionTaste = static_cast<int16_t>(Int(state.rng.R() * 2));
    r.LogicTaste = static_cast<int16_t>(Int(state.rng.R() * 2));
    r.StrategyTaste = static_cast<int16_t>(Int(state.rng.R() * 2));
    for (float* level : {&r.ActionLevel, &r.LogicLevel, &r.StrategyLevel, &r.PublisherLevel,
                         &r.QualityLevel, &r.TechLevel, &r.BugLevel})
      *level = static_cast<float>(state.rng.R());
  }

  state.curDate = CurDate{1, kFirstYear, 1};
  frontend.ShowCash(CashText(state.CurCash));
  frontend.ShowDate(DateText(state.curDate));
  frontend.ShowCaption(MainCaption(state));
  // The candidates are drawn after the reviewers, which fixes where their draws fall in the
  // generator's sequence.
  AddPrg(state);
  state.session.MagazineText = MagazineHeader(state, state.curDate);
  frontend.EndWait();
  // Shown only after EndWait, once set-up is complete.
  frontend.Message(state.session.ExpoNotice, "Remember!", Icon::kNone);
  return true;
}

}  // namespace kbx
