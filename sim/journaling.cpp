#include "sim/journaling.h"

#include "files/saved_game.h"
#include "files/tuning_file.h"

namespace kbx {

Journaling::Journaling(GameState& state, Frontend& frontend, JournalPath path, std::string program)
    : CommandIssuer(state, frontend),
      real_(frontend),
      recorder_(frontend,
                [this](const Answer& answer) {
                  Record(JournalKind::kAnswer, State().rng.Drawn(), AnswerLine(answer));
                }),
      path_(std::move(path)),
      program_(std::move(program)) {}

void Journaling::Record(JournalKind kind, uint64_t position, std::string text) {
  if (ended_) return;
  JournalRecord record{kind, week_, position, std::move(text)};
  if (!started_) {
    waiting_.push_back(std::move(record));
    return;
  }
  writer_.Append(record);
  TellIfFailed();
}

void Journaling::TellIfFailed() {
  if (!writer_.Failed() || told_) return;
  told_ = true;
  real_.Message(std::string(kJournalNotKept) + "\r\n" + writer_.Path().filename().string() + ": " +
                    writer_.Error(),
                kProgramTitle, Icon::kWarning);
}

void Journaling::Flush() {
  for (const JournalRecord& record : waiting_) writer_.Append(record);
  waiting_.clear();
  TellIfFailed();
}

CommandOutcome Journaling::Issue(const Command& command) {
  GameState& state = State();
  const auto* newGame = std::get_if<NewGameCommand>(&command);
  if (newGame) {
    // A new game starts a new journal: what an earlier game wrote stays in its own.
    started_ = false;
    ended_ = false;
    week_ = 0;
    waiting_.clear();
  }
  Record(JournalKind::kCommand, state.rng.Drawn(), CommandLine(command));
  const CommandOutcome outcome = CommandIssuer::Issue(command);
  if (newGame) {
    if (!outcome.done) {
      waiting_.clear();
      return outcome;
    }
    JournalHeader header;
    header.program = program_;
    header.career = state.career.id;
    header.seed = newGame->seed;
    header.skill = SkillSection(state);
    header.content = ContentHash(state);
    started_ = true;
    writer_.Start(path_(state), header);
    Flush();
  } else if (std::holds_alternative<EndWeekCommand>(command) &&
             outcome.turn != TurnResult::kNotStarted) {
    ++week_;
    const WeekDigest digest = DigestOf(state);
    Record(JournalKind::kDigest, digest.position, DigestText(digest));
    if (outcome.turn == TurnResult::kBankrupt) {
      Record(JournalKind::kEnd, state.rng.Drawn(), std::string(kEndBankrupt));
      ended_ = true;
    }
  } else if (std::holds_alternative<SaveCommand>(command) && outcome.done) {
    Record(JournalKind::kEvent, state.rng.Drawn(),
           "save " + std::to_string(JournalHash(SavedGameText(state))));
  }
  return outcome;
}

void Journaling::Quit() {
  Record(JournalKind::kEnd, State().rng.Drawn(), std::string(kEndQuit));
  ended_ = true;
}

std::filesystem::path JournalFileName(const GameState& state) {
  const std::string name = state.career.id.empty() ? std::string("career") : state.career.id;
  return name + std::string(kJournalSuffix);
}

}  // namespace kbx
