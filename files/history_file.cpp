/*
 * Writes and reads the history file as CRLF lines in a fixed order. The file starts with a header,
 * then Save=fingerprint (second format only), Firm=, Until= and an optional Unknown=. Each week
 * follows as a W line, trailed by G lines for that week's own games, and the file ends with
 * End=<week count>. ReadHistory walks the lines with one cursor and throws Damaged at the first
 * problem. ReadHistoryText turns that into false with a reason, and LoadHistory then falls back to
 * an empty history. HistoryText and ReadHistory must agree on field order, which kRows fixes for
 * the budget.
 */
#include "files/history_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "core/calendar.h"
#include "core/history.h"
#include "core/numbers.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace {

// The file's first line; a later format changes the number. The second format binds the file
// to its saved game by the fingerprint of the save's bytes; the first is still read.
constexpr std::string_view kHeader = "kbx history 2";
// The first format has no Save line, so the reader accepts it only under the stricter cash check
// at the end.
constexpr std::string_view kFirstHeader = "kbx history 1";

// The eight budget rows in the order the file holds them (that of BudgetTable).
constexpr BudgetEntry BudgetTable::*kRows[8] = {
    &BudgetTable::TotalProfit, &BudgetTable::TotalRevenue,     &BudgetTable::TotalExpenditure,
    &BudgetTable::SalesIncome, &BudgetTable::Advances,         &BudgetTable::Wages,
    &BudgetTable::OtherLosses, &BudgetTable::ProjectDeveloping};

// A name on one line: line breaks become blanks, as the saved game writes them.
std::string OneLine(std::string_view text) {
  // A firm name with line breaks, such as "A\nB", becomes "A B", so writer and reader compare the
  // same one-line text.
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

std::string DateFields(const CurDate& date) {
  return std::to_string(date.Year) + ' ' + std::to_string(date.Month) + ' ' +
         std::to_string(date.Week);
}

struct Damaged {
  std::string why;
};

// The blank-separated whole numbers of a line after its tag, read by the game's one number
// scanner; anything but a whole number (beyond 10^18 refused at once, the fields then check
// their ranges), or a wrong count, makes the file damaged.
std::vector<int64_t> Numbers(std::string_view text, size_t count, size_t lineNumber) {
  auto damaged = [lineNumber] {
    return Damaged{"line " + std::to_string(lineNumber) + " is not a history line"};
  };
  std::vector<int64_t> numbers;
  size_t at = 0;
  while (at < text.size()) {
    // Every token must follow exactly one blank. Callers therefore pass the text after the tag
    // with its blank, or put a blank before a key's value.
    if (text[at] != ' ') throw damaged();
    const size_t from = at + 1;
    size_t to = text.find(' ', from);
    if (to == std::string_view::npos) to = text.size();
    const std::string_view token = text.substr(from, to - from);
    const std::optional<ScannedNumber> number = ScanNumber(token);
    // The token must be consumed whole, and a decimal point or exponent is refused even if the
    // scanner takes it, so "3.0" and "1e3" damage the file. The negated bound refuses anything
    // that does not compare below 1e18 and keeps the cast to int64_t in range.
    if (!number || number->end != token.size() || token.find_first_of(".eE") != token.npos ||
        !(std::abs(number->value) < 1e18))
      throw damaged();
    numbers.push_back(static_cast<int64_t>(number->value));
    at = to;
  }
  // A line with one number too many or too few is damaged, even when each number is fine.
  if (numbers.size() != count) throw damaged();
  return numbers;
}

// Bounds are inclusive: a month of 13 against 1..12 throws, while 12 passes.
int32_t Field(int64_t value, int64_t low, int64_t high, size_t lineNumber) {
  if (value < low || value > high)
    throw Damaged{"line " + std::to_string(lineNumber) + " holds a number out of range"};
  return static_cast<int32_t>(value);
}

int32_t Money(int64_t value, size_t lineNumber) {
  return Field(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
               lineNumber);
}

// Reads three numbers starting at `at`: a year from 0 to the int16 maximum, a month from 1 to 12
// and a week from 1 to 4.
CurDate DateOf(const std::vector<int64_t>& n, size_t at, size_t lineNumber) {
  CurDate date;
  date.Year =
      static_cast<int16_t>(Field(n[at], 0, std::numeric_limits<int16_t>::max(), lineNumber));
  date.Month = static_cast<int16_t>(Field(n[at + 1], 1, 12, lineNumber));
  date.Week = static_cast<int16_t>(Field(n[at + 2], 1, 4, lineNumber));
  return date;
}

// "Key=" followed by the rest of the line, or nothing when the line is not that key's.
std::optional<std::string_view> KeyValue(std::string_view line, std::string_view key) {
  // With key "Firm", "Firm=Acme" gives "Acme" and "Firm=" gives an empty value. "Firm" alone and
  // "Firmware=x" give nothing.
  if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=')
    return std::nullopt;
  return line.substr(key.size() + 1);
}

// The fingerprint as the file holds it: sixteen lower-case hexadecimal digits.
std::string FingerprintText(uint64_t fingerprint) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the right, one nibble at a time, over all sixteen places, so 0x1f becomes
  // "000000000000001f".
  for (size_t i = 16; i-- > 0; fingerprint >>= 4) text[i] = kDigits[fingerprint & 15];
  return text;
}

History ReadHistory(std::string_view contents, const GameState& loaded,
                    std::string_view savedGame) {
  const std::vector<std::string> lines = SplitLines(contents);
  size_t at = 0;
  // Any required line that is missing raises "cut short". Because `at` is advanced, it then equals
  // the 1-based number of the line just taken.
  auto next = [&]() -> const std::string& {
    if (at >= lines.size()) throw Damaged{"the file is cut short"};
    return lines[at++];
  };
  const std::string& header = next();
  const bool bound = header == kHeader;
  if (!bound && header != kFirstHeader) throw Damaged{"it is not a history file"};
  if (bound) {
    const auto save = KeyValue(next(), "Save");
    if (!save) throw Damaged{"line 2 does not name its saved game"};
    // The fingerprint covers the exact saved-game bytes, so any change to the save makes this
    // history foreign.
    if (*save != FingerprintText(SavedGameFingerprint(savedGame)))
      throw Damaged{"it was written with another saved game"};
  }
  const auto firm = KeyValue(next(), "Firm");
  if (!firm) throw Damaged{"line " + std::to_string(at) + " does not name the firm"};
  if (*firm != OneLine(loaded.FirmName)) throw Damaged{"it is the history of another firm"};
  const auto until = KeyValue(next(), "Until");
  if (!until) throw Damaged{"line " + std::to_string(at) + " does not give the date"};
  // A blank is put before the value because Numbers needs one ahead of every token.
  const CurDate last = DateOf(Numbers(" " + std::string(*until), 3, at), 0, at);
  if (!SameDate(last, loaded.curDate)) throw Damaged{"it ends on another date than the saved game"};

  History history;
  std::optional<CurDate> expected;  // the date the next row must have
  // Unknown= is optional. When it is there, the first week row must be the week right after it.
  if (at < lines.size()) {
    if (const auto unknown = KeyValue(lines[at], "Unknown")) {
      ++at;
      history.unknownUntil = DateOf(Numbers(" " + std::string(*unknown), 3, at), 0, at);
      expected = NextWeek(*history.unknownUntil);
    }
  }
  // The loop ends only at End=, whose count must equal the weeks read. A file cut before its last
  // W line therefore fails here.
  for (;;) {
    const std::string& line = next();
    const size_t lineNumber = at;
    if (const auto end = KeyValue(line, "End")) {
      const std::vector<int64_t> n = Numbers(" " + std::string(*end), 1, lineNumber);
      if (n[0] != static_cast<int64_t>(history.weeks.size()))
        throw Damaged{"the file is cut short"};
      break;
    }
    if (line.rfind("W ", 0) == 0) {
      // A W line holds 30 numbers: date (3), cash, games on market and games in stock, then the
      // eight budget rows as Week, Month, Year. Row r starts at index 6+3r, so ProjectDeveloping
      // takes indices 27 to 29.
      const std::vector<int64_t> n = Numbers(std::string_view(line).substr(1), 6 + 24, lineNumber);
      HistoryWeek week;
      week.date = DateOf(n, 0, lineNumber);
      if (expected && !SameDate(week.date, *expected))
        throw Damaged{"line " + std::to_string(lineNumber) + " does not follow the week before"};
      expected = NextWeek(week.date);
      week.cash = Money(n[3], lineNumber);
      week.gamesOnMarket = static_cast<int16_t>(Field(n[4], 0, loaded.GameCount(), lineNumber));
      // Games in stock may not exceed games on market, which was itself bounded by the loaded
      // game's count.
      week.gamesInStock = static_cast<int16_t>(Field(n[5], 0, week.gamesOnMarket, lineNumber));
      for (size_t r = 0; r < 8; ++r) {
        BudgetEntry& entry = week.budget.*kRows[r];
        entry.Week = Money(n[6 + 3 * r], lineNumber);
        entry.Month = Money(n[7 + 3 * r], lineNumber);
        entry.Year = Money(n[8 + 3 * r], lineNumber);
      }
      // firstGame is the index of this week's first game in history.games. The G lines that follow
      // add to the last week's ownGames.
      week.firstGame = static_cast<uint32_t>(history.games.size());
      history.weeks.push_back(week);
      continue;
    }
    // A G line before any W line falls through to the final throw.
    if (line.rfind("G ", 0) == 0 && !history.weeks.empty()) {
      const std::vector<int64_t> n = Numbers(std::string_view(line).substr(1), 4, lineNumber);
      HistoryGame game;
      game.game = static_cast<int16_t>(Field(n[0], 1, loaded.GameCount(), lineNumber));
      // Only games with Developer 0 are accepted, so a row about a rival's game makes the whole
      // file damaged.
      if (loaded.Games[game.game].Developer != 0)
        throw Damaged{"line " + std::to_string(lineNumber) + " names a rival's game"};
      game.weekSales = Field(n[1], 0, std::numeric_limits<int32_t>::max(), lineNumber);
      game.circulation = Field(n[2], 0, std::numeric_limits<int32_t>::max(), lineNumber);
      game.takings = Money(n[3], lineNumber);
      history.games.push_back(game);
      ++history.weeks.back().ownGames;
      continue;
    }
    throw Damaged{"line " + std::to_string(lineNumber) + " is not a history line"};
  }
  // Lines after End= damage the file.
  if (at != lines.size()) throw Damaged{"there is more after the end"};
  // The last week row must carry the Until date. A second-format file with no weeks at all passes
  // this check.
  if (!history.weeks.empty() && !SameDate(history.weeks.back().date, last))
    throw Damaged{"its last week is not the saved game's"};
  // A file of the first format does not say which saved game it was written with: it is taken
  // only when its last week is the loaded game's week, with the loaded game's cash.
  if (!bound && (history.weeks.empty() || history.weeks.back().cash != loaded.CurCash))
    throw Damaged{"its last week is not the saved game's"};
  return history;
}

}  // namespace

uint64_t SavedGameFingerprint(std::string_view savedGame) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : savedGame) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::filesystem::path HistoryPath(const std::filesystem::path& savePath) {
  std::filesystem::path path = savePath;
  // Appends to the whole file name rather than replacing an extension: "game.sav" becomes
  // "game.sav.history".
  path += kHistorySuffix;
  return path;
}

std::string HistoryText(const GameState& state) {
  const History& history = state.session.history;
  // When there is a current-week row, it is written in place of the last stored week. With no
  // stored weeks, it is not written at all.
  const std::optional<HistoryWeek> current = CurrentWeekRow(state);
  std::string out;
  out.reserve(64 + history.weeks.size() * 200 + history.games.size() * 32);
  auto line = [&out](const std::string& text) { (out += text) += "\r\n"; };
  line(std::string(kHeader));
  // The fingerprint is taken over SavedGameText(state), so the file binds to the bytes a save of
  // this same state produces.
  line("Save=" + FingerprintText(SavedGameFingerprint(SavedGameText(state))));
  line("Firm=" + OneLine(state.FirmName));
  line("Until=" + DateFields(state.curDate));
  if (history.unknownUntil) line("Unknown=" + DateFields(*history.unknownUntil));
  for (size_t w = 0; w < history.weeks.size(); ++w) {
    const HistoryWeek& week =
        (current && w + 1 == history.weeks.size()) ? *current : history.weeks[w];
    std::string text = "W " + DateFields(week.date) + ' ' + std::to_string(week.cash) + ' ' +
                       std::to_string(week.gamesOnMarket) + ' ' + std::to_string(week.gamesInStock);
    for (BudgetEntry BudgetTable::*row : kRows) {
      const BudgetEntry& entry = week.budget.*row;
      text += ' ' + std::to_string(entry.Week) + ' ' + std::to_string(entry.Month) + ' ' +
              std::to_string(entry.Year);
    }
    line(text);
    for (const HistoryGame& game : history.GamesOf(week))
      line("G " + std::to_string(game.game) + ' ' + std::to_string(game.weekSales) + ' ' +
           std::to_string(game.circulation) + ' ' + std::to_string(game.takings));
  }
  // The week count lets the reader tell a complete file from one cut short after a whole week.
  line("End=" + std::to_string(history.weeks.size()));
  return out;
}

bool ReadHistoryText(std::string_view contents, const GameState& loaded, std::string_view savedGame,
                     History& history, std::string* why) {
  // Only Damaged is caught, so any other exception from reading passes to the caller. On failure,
  // `history` is left as it was.
  try {
    history = ReadHistory(contents, loaded, savedGame);
  } catch (const Damaged& damaged) {
    if (why != nullptr) *why = damaged.why;
    return false;
  }
  return true;
}

bool SaveHistory(const GameState& state, std::string* error, WriteFaults* faults) {
  const std::optional<std::filesystem::path> path = SaveFilePath(state, error);
  if (!path) return false;
  // The history is written only once the save's path is known. If that path cannot be had,
  // SaveFilePath has already set the error.
  return Written(ReplaceFile(HistoryPath(*path), HistoryText(state), error, faults));
}

std::string LoadHistory(GameState& loaded, const std::filesystem::path& savePath,
                        std::string_view savedGame) {
  const std::filesystem::path path = HistoryPath(savePath);
  std::string contents;
  std::string cause;
  History history;
  // A file past kHistoryFileLimit, or one that is not a plain readable file, fails here with a
  // cause.
  const bool read = ReadWholeFile(path, contents, kHistoryFileLimit, &cause);
  if (read && ReadHistoryText(contents, loaded, savedGame, history)) {
    loaded.session.history = std::move(history);
    return {};
  }
  // On any failure, the history restarts empty and is marked unknown up to the loaded date, so the
  // weeks before it count as not known.
  loaded.session.history = History{};
  loaded.session.history.unknownUntil = loaded.curDate;
  std::error_code ec;
  // A file that was read but found damaged or foreign, and a missing file, both stay silent.
  // symlink_status with an error code never throws and reports a dangling link as found, so that
  // case gets the message.
  if (read ||
      std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
    return {};
  return "The game's history (the statistics of the weeks played) was left aside: " +
         path.string() + " cannot be read: " + cause + ".";
}

}  // namespace kbx
