/*
 * Turns player commands into game steps and into one-line text and back. CarryOut sends each
 * Command alternative to its game step and gathers the result in a CommandOutcome. CommandLine
 * writes a command as a verb followed by fields separated by single spaces. ParseCommandLine reads
 * such a line back and returns nullopt when any part is malformed. Free text is escaped and always
 * sits in the last field.
 */
#include "sim/commands.h"

#include <charconv>

#include "sim/new_game.h"
#include "sim/save_dialogue.h"
#include "sim/selection.h"

namespace kbx {

namespace {

// The overload set for std::visit: one lambda per alternative, with every inherited call operator
// gathered into one type.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Lets Overloaded{...} be built without naming the lambda types.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// In StaffKind order, since KindName indexes by the cast enum and KindNamed casts the index back.
constexpr std::string_view kKindNames[] = {"programmer", "designer", "tester"};

std::string_view KindName(StaffKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<StaffKind> KindNamed(std::string_view name) {
  // An unknown name gives nullopt, which makes a hire or fire line fail to parse.
  for (int i = 0; i < 3; ++i)
    if (kKindNames[i] == name) return static_cast<StaffKind>(i);
  return std::nullopt;
}

// A fraction written so that it reads back to the same bits, whatever the locale.
template <class T>
std::string Exact(T value) {
  char buffer[64];
  // to_chars with no format writes the shortest text that reads back to the same value. It adds no
  // terminator, so the string ends at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The words of a command line split at single spaces; the last `rest` starts at word `count`.
std::vector<std::string_view> Words(std::string_view line, size_t count) {
  std::vector<std::string_view> words;
  // Splitting stops one word short of count, so the last word keeps its spaces: Words("a b c d",
  // 2) gives "a" and "b c d". A line with fewer spaces gives fewer words, and two spaces in a row
  // give an empty word.
  while (words.size() + 1 < count) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) break;
    words.push_back(line.substr(0, space));
    line.remove_prefix(space + 1);
  }
  words.push_back(line);
  return words;
}

std::string RowsText(const std::vector<int>& rows) {
  // An empty list is written "-" so the field is never empty. {3,5} becomes "3", then "3,5".
  std::string text = "-";
  for (size_t i = 0; i < rows.size(); ++i)
    text = (i == 0 ? "" : text + ",") + std::to_string(rows[i]);
  return text;
}

std::optional<std::vector<int>> ReadRows(std::string_view text) {
  std::vector<int> rows;
  // The reverse of RowsText: "3,5" gives {3,5}. A negative or unreadable entry fails the whole
  // list.
  if (text == "-") return rows;
  while (true) {
    const size_t comma = text.find(',');
    int row = 0;
    // With no comma left, substr takes the rest of the text as the last entry.
    if (!ReadJournalNumber(text.substr(0, comma), row) || row < 0) return std::nullopt;
    rows.push_back(row);
    if (comma == std::string_view::npos) return rows;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

bool FireMember(GameState& state, StaffKind kind, int member) {
  std::vector<StaffMember>& staff = StaffOf(state, kind);
  // member counts from 1, so member 1 erases staff[0]. A number out of range changes nothing and
  // gives false.
  if (member < 1 || static_cast<size_t>(member) > staff.size()) return false;
  staff.erase(staff.begin() + (member - 1));
  return true;
}

CommandOutcome CarryOut(GameState& state, Frontend& frontend, const Command& command) {
  CommandOutcome outcome;
  std::visit(Overloaded{
                 [&](const HireCommand& c) {
                   outcome.hire = HireCandidate(state, c.kind, c.candidate);
                   // Done only for kHired; any other result is handed back in outcome.hire.
                   outcome.done = outcome.hire == HireResult::kHired;
                 },
                 [&](const FireCommand& c) { outcome.done = FireMember(state, c.kind, c.member); },
                 [&](const StartProjectCommand& c) {
                   const NewProjectResult result = CreateProject(state, c.input);
                   outcome.project = result.project;
                   outcome.refusal = result.refusal;
                   // A project number of 0 means none was made; the refusal is copied either way.
                   outcome.done = result.project != 0;
                 },
                 [&](const ChooseTeamCommand& c) {
                   outcome.refusal = ApplyStaffSelection(state, c.mode, c.project, c.rows);
                   // An empty refusal means the selection was applied.
                   outcome.done = outcome.refusal.empty();
                 },
                 [&](const EndWeekCommand&) {
                   outcome.turn = EndOfTurn(state, frontend);
                   outcome.done = outcome.turn != TurnResult::kNotStarted;
                 },
                 [&](const SaveCommand&) { outcome.done = AskAndSave(state, frontend); },
                 [&](const LoadCommand&) { outcome.done = AskAndLoad(state, frontend); },
                 [&](const NewGameCommand& c) {
                   // The seed and the skill are set before InitGame, so the new game starts from
                   // them.
                   state.rng.Seed(c.seed);
                   state.session.skillOverride = c.skill;
                   outcome.done = InitGame(state, frontend);
                 },
             },
             command);
  return outcome;
}

std::string CommandLine(const Command& command) {
  // Writes the form ParseCommandLine reads: numbers in decimal, fractions through Exact, and free
  // text through EscapeText as the last field, so its spaces cannot split it.
  return std::visit(
      Overloaded{
          [](const HireCommand& c) {
            return "hire " + std::string(KindName(c.kind)) + " " + std::to_string(c.candidate);
          },
          [](const FireCommand& c) {
            return "fire " + std::string(KindName(c.kind)) + " " + std::to_string(c.member);
          },
          [](const StartProjectCommand& c) {
            const NewProjectInput& in = c.input;
            return "project " + Exact(in.shares.Action) + " " + Exact(in.shares.Strategy) + " " +
                   Exact(in.shares.Logic) + " " + Exact(in.quality) + " " + Exact(in.tech) + " " +
                   (in.compatible ? "1" : "0") + " " + EscapeText(in.name);
          },
          [](const ChooseTeamCommand& c) {
            return "team " + std::to_string(c.mode) + " " + std::to_string(c.project) + " " +
                   RowsText(c.rows);
          },
          [](const EndWeekCommand&) { return std::string("endweek"); },
          [](const SaveCommand&) { return std::string("save"); },
          [](const LoadCommand&) { return std::string("load"); },
          [](const NewGameCommand& c) {
            // The skill is the last field, for the same reason the project name is.
            return "newgame " + std::to_string(c.seed) + " " + EscapeText(c.skill);
          },
      },
      command);
}

std::optional<Command> ParseCommandLine(std::string_view line) {
  // head splits off only the verb; the rest of the line stays whole for each verb's own Words
  // call.
  const std::vector<std::string_view> head = Words(line, 2);
  const std::string_view verb = head[0];
  // A bare verb must stand alone. "endweek x" has two words and reaches the end, since no branch
  // takes endweek with arguments.
  if (verb == "endweek" && head.size() == 1) return EndWeekCommand{};
  if (verb == "save" && head.size() == 1) return SaveCommand{};
  if (verb == "load" && head.size() == 1) return LoadCommand{};
  // Every other verb needs arguments, so a lone "hire" is refused here.
  if (head.size() != 2) return std::nullopt;
  if (verb == "hire" || verb == "fire") {
    const std::vector<std::string_view> w = Words(head[1], 2);
    const std::optional<StaffKind> kind = KindNamed(w[0]);
    int number = 0;
    // The size test comes first, so w[1] is read only when it exists.
    if (w.size() != 2 || !kind || !ReadJournalNumber(w[1], number)) return std::nullopt;
    if (verb == "hire") return HireCommand{*kind, number};
    return FireCommand{*kind, number};
  }
  if (verb == "project") {
    // Seven fields: six numbers, then the name, which keeps any spaces because it is the last
    // word.
    const std::vector<std::string_view> w = Words(head[1], 7);
    StartProjectCommand c;
    NewProjectInput& in = c.input;
    int compatible = 0;
    // compatible must be exactly 0 or 1, the two values CommandLine writes.
    if (w.size() != 7 || !ReadJournalNumber(w[0], in.shares.Action) ||
        !ReadJournalNumber(w[1], in.shares.Strategy) || !ReadJournalNumber(w[2], in.shares.Logic) ||
        !ReadJournalNumber(w[3], in.quality) || !ReadJournalNumber(w[4], in.tech) ||
        !ReadJournalNumber(w[5], compatible) || compatible < 0 || compatible > 1)
      return std::nullopt;
    in.compatible = compatible == 1;
    std::optional<std::string> name = UnescapeText(w[6]);
    if (!name) return std::nullopt;
    in.name = std::move(*name);
    return c;
  }
  if (verb == "team") {
    const std::vector<std::string_view> w = Words(head[1], 3);
    ChooseTeamCommand c;
    std::optional<std::vector<int>> rows;
    // rows is assigned inside the condition, so ReadRows runs only once both numbers have been
    // read.
    if (w.size() != 3 || !ReadJournalNumber(w[0], c.mode) || !ReadJournalNumber(w[1], c.project) ||
        !(rows = ReadRows(w[2])))
      return std::nullopt;
    c.rows = std::move(*rows);
    return c;
  }
  if (verb == "newgame") {
    const std::vector<std::string_view> w = Words(head[1], 2);
    NewGameCommand c;
    std::optional<std::string> skill;
    // The skill is unescaped only after the seed has been read; a failed unescape refuses the
    // line.
    if (w.size() != 2 || !ReadJournalNumber(w[0], c.seed) || !(skill = UnescapeText(w[1])))
      return std::nullopt;
    c.skill = std::move(*skill);
    return c;
  }
  // Any other verb is unknown.
  return std::nullopt;
}

}  // namespace kbx
