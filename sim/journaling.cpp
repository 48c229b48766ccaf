/*
 * Journaling wraps the command issuer. Each command is recorded before it runs, and its outcome
 * then decides whether a journal starts, a week closes with a digest and perhaps an end record, or
 * a save or the Hall of Fame write is noted. Answers given during a command reach Record through
 * the recording frontend's callback. Records made before Start wait in waiting_ and are flushed
 * once the writer has its file; records after an end record are dropped. A failed write is
 * reported once through the real frontend.
 */
#include "sim/journaling.h"

#include <ctime>
#include <optional>
#include <system_error>

#include "files/saved_game.h"
#include "files/tuning_file.h"
#include "sim/hall_of_fame.h"

namespace kbx {

std::filesystem::path KeepAside(const std::filesystem::path& journal) {
  const std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  // If gmtime fails the stamp stays empty, and the name carries only the dashes.
  if (const std::tm* utc = std::gmtime(&now))
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", utc);
  std::filesystem::path aside;
  std::error_code error;
  // A journal j.ext becomes j-<stamp>.ext, then j-<stamp>-2.ext and so on while each is taken. The
  // loop stops after 1001 tries whatever exists.
  for (int n = 1;; ++n) {
    aside = journal;
    aside.replace_filename(journal.stem().string() + "-" + stamp +
                           (n > 1 ? "-" + std::to_string(n) : "") + journal.extension().string());
    // With an error_code, exists reports false on failure instead of throwing, which ends the
    // loop.
    if (!std::filesystem::exists(aside, error) || n > 1000) break;
  }
  std::filesystem::rename(journal, aside, error);
  return error ? std::filesystem::path() : aside;
}

Journaling::Journaling(GameState& state, Frontend& frontend, JournalPath path, std::string program)
    : CommandIssuer(state, frontend),
      real_(frontend),
      recorder_(frontend,
                [this](const Answer& answer) {
                  // Each answer is stamped with the generator's position when it is given.
                  Record(JournalKind::kAnswer, State().rng.Drawn(), AnswerLine(answer));
                }),
      path_(std::move(path)),
      program_(std::move(program)) {}

void Journaling::Record(JournalKind kind, uint64_t position, std::string text) {
  if (ended_) return;
  // The week is that of the moment of recording; the digest is made after ++week_.
  JournalRecord record{kind, week_, position, std::move(text)};
  if (!started_) {
    waiting_.push_back(std::move(record));
    return;
  }
  // The writer is told to write at once only when no end of week is being held.
  writer_.Append(record, !holding_);
  TellIfFailed();
}

void Journaling::TellIfFailed() {
  // told_ is never reset, so this object shows the warning once, even across new games.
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
  // Reset before the command is recorded, so the new-game command itself waits for the new
  // journal.
  if (newGame) {
    // A new game starts a new journal: what an earlier game wrote stays in its own.
    started_ = false;
    ended_ = false;
    week_ = 0;
    waiting_.clear();
  }
  // A week's lines (its command, the answers of its turn, its digest) go to the disk in one
  // write when it is over: a week that did not finish is not played again either way.
  struct WeekWrite {
    Journaling& journal;
    explicit WeekWrite(Journaling& j) : journal(j) { journal.holding_ = true; }
    // Runs on every return from Issue, after the digest and any end record, so the whole week is
    // flushed together.
    ~WeekWrite() {
      journal.holding_ = false;
      journal.writer_.Flush();
      journal.TellIfFailed();
    }
  };
  std::optional<WeekWrite> weekWrite;
  if (std::holds_alternative<EndWeekCommand>(command)) weekWrite.emplace(*this);
  // Recorded before it runs, so the position is the one the command starts from.
  Record(JournalKind::kCommand, state.rng.Drawn(), CommandLine(command));
  const CommandOutcome outcome = CommandIssuer::Issue(command);
  if (newGame) {
    // A new game that did not go ahead drops its waiting lines and starts no journal.
    if (!outcome.done) {
      waiting_.clear();
      return outcome;
    }
    // Started only after the command, because the new game gives the career its identity and the
    // path depends on it.
    Start(newGame->seed, std::nullopt);
  } else if (std::holds_alternative<LoadCommand>(command) && outcome.done) {
    // The loaded game is a career of its own from here: its journal starts at the save.
    StartFromSave(JournalHash(SavedGameText(state)));
  } else if (std::holds_alternative<EndWeekCommand>(command) &&
             outcome.turn != TurnResult::kNotStarted) {
    // The turn of the Hall of Fame year writes the firm into kbx.ini's Hall of Fame.
    const CurDate& date = state.curDate;
    if (state.session.writeHallOfFame && date.Month == 1 && date.Week == 1 &&
        IsHallOfFameWeek(state))
      Record(JournalKind::kEvent, state.rng.Drawn(), "ini Hall of Fame " + SkillSection(state));
    // Counted before the digest, so the digest carries the number of the week just finished. A
    // turn that returned kNotStarted counts no week.
    ++week_;
    const WeekDigest digest = DigestOf(state);
    Record(JournalKind::kDigest, digest.position, DigestText(digest));
    if (outcome.turn == TurnResult::kBankrupt) {
      Record(JournalKind::kEnd, state.rng.Drawn(), std::string(kEndBankrupt));
      // Later records are dropped until a new game or a load starts a journal.
      ended_ = true;
    }
  } else if (std::holds_alternative<SaveCommand>(command) && outcome.done) {
    Record(JournalKind::kEvent, state.rng.Drawn(),
           "save " + std::to_string(JournalHash(SavedGameText(state))));
  }
  return outcome;
}

void Journaling::Start(uint64_t seed, std::optional<uint64_t> loadedSave) {
  GameState& state = State();
  JournalHeader header;
  header.program = program_;
  header.career = state.session.career.id;
  header.seed = seed;
  header.skill = SkillSection(state);
  header.content = ContentHash(state);
  header.loadedSave = loadedSave;
  started_ = true;
  ended_ = false;
  const std::filesystem::path path = path_(state);
  // A journal already there (the same career loaded again) is kept aside, never overwritten.
  std::error_code error;
  if (std::filesystem::exists(path, error)) KeepAside(path);
  writer_.Start(path, header);
  // Writes what waited from before the start, such as the new-game command and its answers.
  Flush();
}

void Journaling::StartFromSave(uint64_t loadedSave) {
  waiting_.clear();
  week_ = 0;
  Start(0, loadedSave);
}

void Journaling::Continue(const Journal& journal, int32_t week) {
  waiting_.clear();
  // Takes records up to and including the digest of `week`. With week 3, everything of weeks 0 to
  // 3 up to the week-3 digest is taken, and the loop stops at the first record of a later week.
  for (const JournalRecord& record : journal.records) {
    if (record.week > week) break;
    waiting_.push_back(record);
    if (record.kind == JournalKind::kDigest && record.week == week) break;
  }
  const std::filesystem::path path = path_(State());
  std::error_code error;
  if (std::filesystem::exists(path, error)) KeepAside(path);
  started_ = true;
  ended_ = false;
  week_ = week;
  // The old header is kept, so the seed and content hash stay those of the career.
  writer_.Start(path, journal.header);
  Flush();
}

void Journaling::Quit() {
  // The end record is made before ended_ is set; otherwise Record would drop it.
  Record(JournalKind::kEnd, State().rng.Drawn(), std::string(kEndQuit));
  ended_ = true;
}

std::filesystem::path JournalFileName(const GameState& state) {
  const std::string name =
      state.session.career.id.empty() ? std::string("career") : state.session.career.id;
  return name + std::string(kJournalSuffix);
}

}  // namespace kbx
