// The career's journal: a plain text file written as the career goes, one line for every
// command the player gave and every answer he gave the turn, the game's own writes (saves,
// kbx.ini) as events, and after every week a digest of the whole game, so that the career can
// be played again from its start and the first week that came out differently is known.
//
// Every line ends in " *" and eight hexadecimal digits: a check over that line and all before
// it, so a line changed, dropped or cut short is found. The file is only ever appended to.
#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "core/game_state.h"

namespace kbx {

// The journal's format; a journal of a newer one is refused. Format 2 hashes the week's
// digest from the values themselves; format 1 hashed their text (and is still replayed).
inline constexpr int kJournalFormat = 2;
inline constexpr std::string_view kJournalSuffix = ".journal";
// A twenty-year journal is a few hundred kilobytes; a larger file than this is not a journal.
inline constexpr uint64_t kJournalFileLimit = 64u << 20;

struct JournalHeader {
  int format = kJournalFormat;
  std::string program;                 // the version of the program that wrote it
  std::string career;                  // the career's identity; may be empty
  uint64_t seed = 0;                   // the seed the career started from
  std::string skill;                   // the difficulty section ("<EASY>" …)
  uint64_t content = 0;                // ContentHash of the tuning and name files played with
  std::optional<uint64_t> loadedSave;  // the saved game a loaded career started from
};

// What the state of the game was at the end of a week: a hash of every value the saved game
// would hold, and the parts a replay names when they differ.
struct WeekDigest {
  uint64_t position = 0;  // numbers drawn from the game's generator
  int32_t cash = 0;
  uint64_t sales = 0;     // the games on the market: takings, sales, circulation, stars
  uint64_t projects = 0;  // the firm's projects: points done, bugs, stage, publisher
  uint64_t whole = 0;     // every value of the saved game
  bool operator==(const WeekDigest&) const = default;
};

enum class JournalKind { kCommand, kAnswer, kEvent, kDigest, kEnd };

// One line after the header: what happened, in which week (the number of weeks played since
// the journal started) and at which position of the game's generator.
struct JournalRecord {
  JournalKind kind = JournalKind::kCommand;
  int32_t week = 0;
  uint64_t position = 0;
  std::string text;  // the command, the answer, the event, the digest or how the career ended
};

struct Journal {
  JournalHeader header;
  std::vector<JournalRecord> records;
  bool Ended() const { return !records.empty() && records.back().kind == JournalKind::kEnd; }
};

// How a career ended, as its end record says it.
inline constexpr std::string_view kEndBankrupt = "bankrupt";
inline constexpr std::string_view kEndQuit = "quit";

// A number that is the whole of `text`, read without the player's locale; false for anything
// else. Text with a character outside plain ASCII is refused before it is converted.
template <class T>
bool ReadJournalNumber(std::string_view text, T& value, int base = 10) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c <= ' ' || c >= 0x7f) return false;
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<T>)
    result = std::from_chars(text.data(), text.data() + text.size(), value);
  else
    result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The 64-bit hash the journal uses (FNV-1a), over bytes.
uint64_t JournalHash(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325ull);

// A hash of everything a game plays with besides the player: the tuning of `state` and the
// name files it draws names from.
uint64_t ContentHash(const GameState& state);

// The digest of `state` as a journal of `format` writes it.
WeekDigest DigestOf(const GameState& state, int format = kJournalFormat);
std::string DigestText(const WeekDigest& digest);
std::optional<WeekDigest> ParseDigest(std::string_view text);

// Text kept on one line: '%', CR and LF are written as %25, %0D and %0A; and back (nullopt
// for a broken escape or a line break).
std::string EscapeText(std::string_view text);
std::optional<std::string> UnescapeText(std::string_view text);

// One line of the journal: `body`, its check (over the line and `*check`, the check of the
// line before, which becomes this line's) and the line feed.
std::string JournalLineText(std::string_view body, uint32_t* check);

// The whole journal as the writer writes it, line by line.
std::string JournalHeaderText(const JournalHeader& header, uint32_t* check);
std::string JournalRecordText(const JournalRecord& record, uint32_t* check);

// Reads a journal's `contents`; `fileName` names the file in the error. False with `error` set
// to one line naming the file, the line and why, when the journal is of a newer format, cut
// short, changed, or not a journal at all.
[[nodiscard]] bool ReadJournalText(std::string_view contents, std::string_view fileName,
                                   Journal& journal, std::string* error = nullptr);
// How the file of a journal may end: whole, or (a career the program lost) in the middle of
// the line it was writing when it was killed, which is then left out.
enum class JournalEnd { kWhole, kMayBeUnfinished };
// The same from the file at `path`, read whole up to kJournalFileLimit.
[[nodiscard]] bool ReadJournal(const std::filesystem::path& path, Journal& journal,
                               std::string* error = nullptr, JournalEnd end = JournalEnd::kWhole);

// Appends a journal line by line, each flushed as it is written unless the caller holds it
// back for a later Flush. A journal that cannot be written stops nothing: the writer stops
// writing and keeps the reason.
class JournalWriter {
 public:
  // Starts a new journal at `path` with `header` (an existing file there is replaced).
  bool Start(const std::filesystem::path& path, const JournalHeader& header);
  void Append(const JournalRecord& record, bool flush = true);
  // Hands what was appended to the system.
  void Flush();

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  void Write(const std::string& text, bool flush = true);
  std::filesystem::path path_;
  std::ofstream out_;
  uint32_t check_ = 0;
  bool started_ = false;
  bool failed_ = false;
  std::string error_;
};

}  // namespace kbx
