/*
 * Plays a journal again into a fresh GameState and checks it against each written week digest,
 * reporting the first week and part that differ. ReplayJournal walks the records in order. It
 * parses each command, queues the answer records that follow it into a ReplayFrontend, advances
 * the generator to the command's recorded position and carries the command out. It compares each
 * digest record through DifferingPart. LastFinishedWeek and EndedUnsaved read the same records to
 * tell whether a career stopped with finished weeks not saved.
 */
#include "sim/replay.h"

#include <memory>

#include "core/game_state.h"
#include "sim/commands.h"
#include "sim/recorded_answers.h"

namespace kbx {

// Parts are checked in a fixed order and only the first difference is named, so a run that differs
// in both position and cash is reported as the generator's position.
std::string DifferingPart(const WeekDigest& written, const WeekDigest& played) {
  if (written.position != played.position)
    return "the generator's position (" + std::to_string(written.position) + " written, " +
           std::to_string(played.position) + " played)";
  if (written.cash != played.cash)
    return "the cash (" + std::to_string(written.cash) + " written, " +
           std::to_string(played.cash) + " played)";
  if (written.sales != played.sales) return "the sales of the games on the market";
  if (written.projects != played.projects) return "the firm's projects";
  if (written.whole != played.whole) return "the rest of the saved game";
  return {};
}

// Takes the week of the last digest in record order, not the largest week.
int32_t LastFinishedWeek(const Journal& journal) {
  int32_t week = 0;
  for (const JournalRecord& record : journal.records)
    if (record.kind == JournalKind::kDigest) week = record.week;
  return week;
}

// A journal with an end record is never lost. saved stays -1 without any "save " event. For
// example, digests up to week 12 with a last save in week 9 give true, while a journal with no
// digests gives false.
bool EndedUnsaved(const Journal& journal) {
  if (journal.Ended()) return false;
  int32_t saved = -1;
  for (const JournalRecord& record : journal.records)
    if (record.kind == JournalKind::kEvent && record.text.starts_with("save ")) saved = record.week;
  const int32_t last = LastFinishedWeek(journal);
  return last > 0 && last > saved;
}

ReplayResult ReplayJournal(const Journal& journal, const std::filesystem::path& folder,
                           const std::filesystem::path& dataFolder, GameState* played,
                           int32_t untilWeek) {
  ReplayResult result;
  // Both helpers fill result and return a copy of it, so each early exit is one statement; weeks
  // keeps the count reached before the exit.
  const auto cannot = [&](std::string why) {
    result.status = ReplayResult::Status::kCannot;
    result.why = std::move(why);
    return result;
  };
  const auto differs = [&](int32_t week, std::string part) {
    result.status = ReplayResult::Status::kDiffers;
    result.week = week;
    result.part = std::move(part);
    return result;
  };
  if (journal.header.loadedSave)
    return cannot("the career starts from a saved game, which a replay does not have");
  const std::vector<JournalRecord>& records = journal.records;
  const auto isNewGame = [&](const JournalRecord& r) {
    if (r.kind != JournalKind::kCommand) return false;
    const std::optional<Command> c = ParseCommandLine(r.text);
    return c && std::holds_alternative<NewGameCommand>(*c);
  };
  // The state starts default-constructed and only a new-game command builds a game, so the journal
  // must open with one.
  if (records.empty() || !isNewGame(records.front()))
    return cannot("it does not start with a new game");

  auto state = std::make_unique<GameState>();
  state->session.folder = folder;
  state->session.dataFolder = dataFolder;
  state->session.writeHallOfFame = false;  // a replay never writes kbx.ini
  ReplayFrontend answers;
  for (size_t i = 0; i < records.size(); ++i) {
    const JournalRecord& record = records[i];
    if (record.kind == JournalKind::kDigest) {
      WeekDigest written = *ParseDigest(record.text);
      // The generator position for comparison comes from the record, not from the digest text.
      written.position = record.position;
      const std::string part = DifferingPart(written, DigestOf(*state, journal.header.format));
      if (!part.empty()) return differs(record.week, part);
      result.weeks = record.week;
      // Stopping here leaves the state as it stood after week untilWeek, which is what is later
      // moved into played.
      if (record.week == untilWeek) break;
      continue;
    }
    // Answer records are skipped here when the outer loop reaches them; they were already read by
    // the inner loop below their command, as i is not advanced past them.
    if (record.kind != JournalKind::kCommand) continue;
    std::optional<Command> command = ParseCommandLine(record.text);
    if (!command)
      return cannot("line of week " + std::to_string(record.week) +
                    " is not a command this game knows: " + record.text);
    // The answers given while the command ran.
    answers.Clear();
    size_t next = i + 1;
    bool confirmed = false;
    for (; next < records.size() && records[next].kind == JournalKind::kAnswer; ++next) {
      std::optional<Answer> answer = ParseAnswerLine(records[next].text);
      if (!answer)
        return cannot("an answer of week " + std::to_string(records[next].week) +
                      " is damaged: " + records[next].text);
      // A load counts only if one of its confirmations was yes; a cancelled load changed nothing
      // and is passed over like a save.
      confirmed = confirmed || (answer->type == Answer::Type::kConfirm && answer->value == "1");
      answers.Add(std::move(*answer));
    }
    if (std::holds_alternative<LoadCommand>(*command) && confirmed)
      return cannot("the career loads a saved game in week " + std::to_string(record.week) +
                    ", which a replay does not have");
    // A save changes nothing in the game and a replay writes no file: it is passed over.
    if (std::holds_alternative<SaveCommand>(*command) ||
        std::holds_alternative<LoadCommand>(*command))
      continue;
    // A new-game command written without a skill takes the skill from the journal header.
    if (auto* newGame = std::get_if<NewGameCommand>(&*command); newGame && newGame->skill.empty())
      newGame->skill = journal.header.skill;
    // The player's own draws from the generator (an automatic player's random choices) are
    // not commands: they are counted as drawn.
    const uint64_t drawn = state->rng.Drawn();
    if (!std::holds_alternative<NewGameCommand>(*command)) {
      // The generator is skipped forward over draws made between commands. If the replay has
      // already drawn past the recorded position, it has diverged, which is reported for this
      // week.
      if (drawn > record.position) return differs(record.week, "the generator's position");
      state->rng.Skip(record.position - drawn);
    }
    const CommandOutcome outcome = CarryOut(*state, answers, *command);
    // Every queued answer must have been asked for, in step. An end-week command's questions are
    // counted to the week it opens, hence week + 1.
    if (!answers.InStep() || answers.Left() != 0)
      return differs(record.week + (std::holds_alternative<EndWeekCommand>(*command) ? 1 : 0),
                     "the questions the game asked the player");
    // The tuning and name files can only be checked once the new game has been built from them, by
    // comparing its content hash with the header's.
    if (std::holds_alternative<NewGameCommand>(*command)) {
      if (!outcome.done) return cannot("the new game could not be started with this kbx.ini");
      if (ContentHash(*state) != journal.header.content)
        return cannot("it was played with another tuning or other name files");
    }
  }
  // Reached only when every digest matched, up to untilWeek or the end. Hall of Fame writing is
  // turned back on and the career identity restored, so the moved state can go on as that career.
  if (played != nullptr) {
    state->session.writeHallOfFame = true;
    if (!journal.header.career.empty())
      state->session.career = CareerIdentity{journal.header.career};
    *played = std::move(*state);
  }
  return result;
}

}  // namespace kbx
