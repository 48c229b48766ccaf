/*
 * Writes and reads the career journal as text lines, each ending in " *" and an eight-digit check
 * that chains a 32-bit value from every earlier line. JournalWriter::Start writes the header and
 * then Append adds records, with check_ carrying the chain from line to line. ReadJournalText
 * works in two passes: it first re-derives the chain and strips the checks, then parses the header
 * fields in their fixed order and then the records. DigestOf builds the weekly digest that a
 * digest record carries as DigestText, and ParseDigest validates that text on reading. ContentHash
 * fingerprints the tuning and name files for the header.
 */
#include "files/journal_file.h"

#include <charconv>
#include <cstdio>
#include <variant>

#include "core/digest_hash.h"
#include "core/tuning.h"
#include "files/file_replace.h"
#include "files/game_folder.h"
#include "files/saved_game.h"

namespace kbx {

namespace {

constexpr uint64_t kHashPrime = 0x100000001b3ull;
constexpr std::string_view kMagic = "kbx-journal";
// The order must match JournalKind: the writer indexes this array with the kind's value, and the
// reader turns the word at index k back into kind k.
constexpr std::string_view kKindWords[] = {"command", "answer", "event", "digest", "end"};

// Hashes the decimal text of `value` followed by ";" so that neighbouring numbers cannot run
// together: 12 then 3 hashes "12;3;", but 1 then 23 hashes "1;23;".
template <class T>
void HashValue(uint64_t& hash, T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  hash = JournalHash(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), hash);
  hash = JournalHash(";", hash);
}

// Zero-padded lowercase hex of at least `digits` digits, so Hex(255, 8) is "000000ff"; 16 digits
// plus the terminator fill the buffer.
std::string Hex(uint64_t value, int digits) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%0*llx", digits, static_cast<unsigned long long>(value));
  return buffer;
}

// The check of a line: a hash of its text and of the check of the line before it.
uint32_t LineCheck(std::string_view body, uint32_t previous) {
  // The previous check enters as its eight-digit hex text hashed from the default start, and the
  // result keeps the low 32 bits; the first line of a file chains from 0, that is from "00000000".
  return static_cast<uint32_t>(JournalHash(body, JournalHash(Hex(previous, 8))));
}

// "key value" → value when the key matches.
std::optional<std::string_view> Field(std::string_view line, std::string_view key) {
  // A single space must follow the key, so Field("seed 42", "seed") gives "42" while "seeded 4"
  // and a bare "seed" give nullopt; "seed " gives an empty value.
  if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ')
    return std::nullopt;
  return line.substr(key.size() + 1);
}

// Thrown only inside ReadJournalText, whose catch turns it into the one-line error with the file
// name and line number.
struct Refusal {
  std::string why;
};

}  // namespace

// FNV-1a: each byte, taken as unsigned, is xored in and then multiplied by the prime; passing an
// earlier result as `hash` continues that hash over more bytes.
uint64_t JournalHash(std::string_view bytes, uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= kHashPrime;
  }
  return hash;
}

uint64_t ContentHash(const GameState& state) {
  uint64_t hash = JournalHash("tuning");
  for (const TuningKey& key : kTuningKeys) {
    hash = JournalHash(key.name, hash);
    // key.field holds a pointer to a tuning member of one of several types; visit calls HashValue
    // with the right type, so each value is hashed as its text after its key's name.
    std::visit([&](auto member) { HashValue(hash, state.tuning.*member); }, key.field);
  }
  // The names of candidates and reviewers come from the name files.
  for (const std::string* name : {&state.session.CountryFile, &state.session.NameFile}) {
    std::string contents;
    hash = JournalHash(*name + ";", hash);
    // The file name and the ";" around it are hashed in every case, but the contents only when the
    // file reads within the limit, so an unreadable file hashes the same as an empty one.
    if (!name->empty() && ReadWholeFile(FindGameFile(state, *name), contents, kJournalFileLimit))
      hash = JournalHash(contents, hash);
    hash = JournalHash(";", hash);
  }
  return hash;
}

namespace {

// The numbers of the digest's parts that a replay names: the market's sales and the firm's
// projects.
template <class Each>
void EachSalesValue(const GameState& state, Each each) {
  // Starts at 1 because element 0 of the table is not a game; the saved game's tables skip it in
  // the same way.
  for (size_t g = 1; g < state.Games.size(); ++g) {
    const MarketGame& game = state.Games[g];
    for (int32_t value : {game.Takings, game.WeekSales, game.Circulation, int32_t{game.Rating}})
      each(value);
  }
}

template <class Each>
void EachProjectValue(const GameState& state, Each each) {
  for (size_t p = 1; p < state.Projects.size(); ++p) {
    const Project& project = state.Projects[p];
    for (int32_t value : {project.PrgDone, project.DesDone, project.Bugs, int32_t{project.Stage},
                          int32_t{project.Publisher}})
      each(value);
  }
}

}  // namespace

// Replaying a journal must pass its own format. Formats below 2 hash decimal text and the whole
// saved-game text, while later ones hash binary values, so the two never match each other.
// position and cash are the same in both.
WeekDigest DigestOf(const GameState& state, int format) {
  WeekDigest digest;
  digest.position = state.rng.Drawn();
  digest.cash = state.CurCash;
  if (format < 2) {
    // The first format hashed the numbers as text, and the saved game's file itself.
    digest.sales = JournalHash("sales");
    EachSalesValue(state, [&](int32_t value) { HashValue(digest.sales, value); });
    digest.projects = JournalHash("projects");
    EachProjectValue(state, [&](int32_t value) { HashValue(digest.projects, value); });
    digest.whole = JournalHash(SavedGameText(state));
    return digest;
  }
  DigestHasher sales;
  EachSalesValue(state, [&](int32_t value) { sales.AddNumber(value); });
  digest.sales = sales.Finish();
  DigestHasher projects;
  EachProjectValue(state, [&](int32_t value) { projects.AddNumber(value); });
  digest.projects = projects.Finish();
  digest.whole = SavedGameValuesHash(state);
  return digest;
}

// The position is not written, because a record carries it in its own field. ParseDigest expects
// exactly this order and these 16-digit widths.
std::string DigestText(const WeekDigest& d) {
  return "cash=" + std::to_string(d.cash) + " sales=" + Hex(d.sales, 16) +
         " projects=" + Hex(d.projects, 16) + " game=" + Hex(d.whole, 16);
}

std::optional<WeekDigest> ParseDigest(std::string_view text) {
  WeekDigest d;
  // Each call consumes "key" and the value up to the next space; a value ending the text consumes
  // the rest.
  const auto take = [&](std::string_view key) -> std::optional<std::string_view> {
    if (!text.starts_with(key)) return std::nullopt;
    text.remove_prefix(key.size());
    const size_t end = text.find(' ');
    const std::string_view value = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return value;
  };
  const auto cash = take("cash=");
  const auto sales = take("sales=");
  const auto projects = take("projects=");
  const auto whole = take("game=");
  // Refused when a key is missing or out of order, when text remains, or when a hash is not
  // exactly 16 hex digits. The returned position is left at 0.
  if (!cash || !sales || !projects || !whole || !text.empty() ||
      !ReadJournalNumber(*cash, d.cash) || sales->size() != 16 ||
      !ReadJournalNumber(*sales, d.sales, 16) || projects->size() != 16 ||
      !ReadJournalNumber(*projects, d.projects, 16) || whole->size() != 16 ||
      !ReadJournalNumber(*whole, d.whole, 16))
    return std::nullopt;
  return d;
}

std::string EscapeText(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    // '%' is escaped as well, so that a literal "%0A" in the text becomes "%250A" and reads back
    // unchanged.
    if (c == '%')
      escaped += "%25";
    else if (c == '\r')
      escaped += "%0D";
    else if (c == '\n')
      escaped += "%0A";
    else
      escaped += c;
  }
  return escaped;
}

std::optional<std::string> UnescapeText(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A raw line break cannot be in escaped text, so it is refused.
    if (text[i] == '\r' || text[i] == '\n') return std::nullopt;
    if (text[i] != '%') {
      plain += text[i];
      continue;
    }
    // Near the end this gives fewer than two characters, which matches no code and is refused. The
    // codes are case-sensitive, so "%0a" is refused too.
    const std::string_view code = text.substr(i + 1, 2);
    if (code == "25")
      plain += '%';
    else if (code == "0D")
      plain += '\r';
    else if (code == "0A")
      plain += '\n';
    else
      return std::nullopt;
    // Skips both code characters; the loop's ++i then moves past the second one.
    i += 2;
  }
  return plain;
}

// Updates *check in place, so successive calls chain. The reader relies on the suffix being
// exactly ten characters: " *" and eight digits.
std::string JournalLineText(std::string_view body, uint32_t* check) {
  *check = LineCheck(body, *check);
  return std::string(body) + " *" + Hex(*check, 8) + "\n";
}

// The line order must match the reader's calls to next(): magic and format, program, career, seed,
// skill, content, then the optional loaded line. An empty career is written as "-" and read back
// as empty.
std::string JournalHeaderText(const JournalHeader& h, uint32_t* check) {
  std::string text = JournalLineText(std::string(kMagic) + " " + std::to_string(h.format), check);
  text += JournalLineText("program " + EscapeText(h.program), check);
  text += JournalLineText("career " + (h.career.empty() ? std::string("-") : h.career), check);
  text += JournalLineText("seed " + std::to_string(h.seed), check);
  text += JournalLineText("skill " + EscapeText(h.skill), check);
  text += JournalLineText("content " + Hex(h.content, 16), check);
  if (h.loadedSave) text += JournalLineText("loaded " + Hex(*h.loadedSave, 16), check);
  return text;
}

// Written as "kind week position text"; the reader splits off only the first three words, so the
// text may hold spaces.
std::string JournalRecordText(const JournalRecord& r, uint32_t* check) {
  return JournalLineText(std::string(kKindWords[static_cast<int>(r.kind)]) + " " +
                             std::to_string(r.week) + " " + std::to_string(r.position) + " " +
                             r.text,
                         check);
}

bool ReadJournalText(std::string_view contents, std::string_view fileName, Journal& journal,
                     std::string* error) {
  // On failure `journal` keeps whatever had been parsed before the refusal. `number` is the
  // 1-based line named in the error.
  journal = Journal{};
  size_t number = 0;
  uint32_t check = 0;
  try {
    // The lines with their checks taken off, each checked.
    std::vector<std::string_view> lines;
    while (!contents.empty()) {
      ++number;
      const size_t end = contents.find('\n');
      // A last line without a line feed is refused here; ReadJournal drops it beforehand when the
      // file may be unfinished.
      if (end == std::string_view::npos) throw Refusal{"the line is cut short"};
      std::string_view line = contents.substr(0, end);
      contents.remove_prefix(end + 1);
      // rfind takes the last " *", so a body may itself contain " *".
      const size_t mark = line.rfind(" *");
      uint32_t written = 0;
      if (mark == std::string_view::npos || line.size() - mark != 10 ||
          !ReadJournalNumber(line.substr(mark + 2), written, 16))
        throw Refusal{number == 1 ? "it is not a journal of this game" : "the line is cut short"};
      const std::string_view body = line.substr(0, mark);
      // The format is tested before the check, so a journal of a newer format is reported as newer
      // rather than as changed.
      if (number == 1) {
        const auto format = Field(body, kMagic);
        int value = 0;
        if (!format || !ReadJournalNumber(*format, value) || value < 1)
          throw Refusal{"it is not a journal of this game"};
        if (value > kJournalFormat)
          throw Refusal{"it was written by a newer version of the game (journal format " +
                        std::to_string(value) + ")"};
        journal.header.format = value;
      }
      // Because each check covers the one before it, a dropped or edited line makes the first
      // affected line fail here.
      check = LineCheck(body, check);
      if (check != written) throw Refusal{"the line was changed or a line before it is missing"};
      lines.push_back(body);
    }
    if (lines.empty()) {
      number = 1;
      throw Refusal{"the journal is empty"};
    }
    JournalHeader& h = journal.header;
    size_t at = 1;
    // Reads the header's next line, which must carry `key`; a header line that is missing or out
    // of order is refused and named.
    const auto next = [&](std::string_view key) -> std::string_view {
      number = at + 1;
      const auto value = at < lines.size() ? Field(lines[at], key) : std::nullopt;
      if (!value) throw Refusal{"the header has no " + std::string(key)};
      ++at;
      return *value;
    };
    const auto program = UnescapeText(next("program"));
    if (!program) throw Refusal{"the program's version is damaged"};
    h.program = *program;
    const std::string_view career = next("career");
    h.career = career == "-" ? "" : std::string(career);
    if (!ReadJournalNumber(next("seed"), h.seed)) throw Refusal{"the seed is not a number"};
    const auto skill = UnescapeText(next("skill"));
    if (!skill) throw Refusal{"the difficulty is damaged"};
    h.skill = *skill;
    const std::string_view content = next("content");
    if (content.size() != 16 || !ReadJournalNumber(content, h.content, 16))
      throw Refusal{"the content's hash is damaged"};
    // The loaded line is optional and is recognised only by its prefix.
    if (at < lines.size() && lines[at].starts_with("loaded ")) {
      uint64_t loaded = 0;
      const std::string_view value = next("loaded");
      if (value.size() != 16 || !ReadJournalNumber(value, loaded, 16))
        throw Refusal{"the loaded game's hash is damaged"};
      h.loadedSave = loaded;
    }
    // Weeks may repeat but never go down. Starting from 0 refuses a negative first week.
    int32_t lastWeek = 0;
    for (; at < lines.size(); ++at) {
      number = at + 1;
      // Once an end record has been read, any further line is refused.
      if (journal.Ended()) throw Refusal{"a line follows the end of the career"};
      std::string_view body = lines[at];
      JournalRecord record;
      std::string_view words[3];
      // Each of the three words must be followed by a space; the writer always emits one before
      // the text, even when the text is empty.
      for (std::string_view& word : words) {
        const size_t space = body.find(' ');
        if (space == std::string_view::npos) throw Refusal{"the line is not a journal line"};
        word = body.substr(0, space);
        body.remove_prefix(space + 1);
      }
      bool known = false;
      for (int k = 0; k < 5; ++k)
        if (kKindWords[k] == words[0]) {
          record.kind = static_cast<JournalKind>(k);
          known = true;
        }
      if (!known) throw Refusal{"the line is not a journal line"};
      if (!ReadJournalNumber(words[1], record.week) || record.week < lastWeek)
        throw Refusal{"the week is not a week of this journal"};
      if (!ReadJournalNumber(words[2], record.position))
        throw Refusal{"the generator's position is not a number"};
      // Digest text is only validated here; it is stored as raw text like any other record.
      if (record.kind == JournalKind::kDigest && !ParseDigest(body))
        throw Refusal{"the week's digest is damaged"};
      lastWeek = record.week;
      record.text = std::string(body);
      journal.records.push_back(std::move(record));
    }
  } catch (const Refusal& refusal) {
    if (error)
      *error = std::string(fileName) + ", line " + std::to_string(number) + ": " + refusal.why;
    return false;
  }
  return true;
}

bool ReadJournal(const std::filesystem::path& path, Journal& journal, std::string* error,
                 JournalEnd end) {
  std::string contents;
  std::string why;
  const std::string name = path.filename().string();
  if (!ReadWholeFile(path, contents, kJournalFileLimit, &why)) {
    if (error) *error = name + ": " + why;
    return false;
  }
  // Cuts back to just after the last line feed: "a *…\nb *…" keeps only the first line, and
  // contents with no line feed at all become empty and then read as an empty journal.
  if (end == JournalEnd::kMayBeUnfinished && !contents.empty() && contents.back() != '\n') {
    const size_t last = contents.rfind('\n');
    contents.resize(last == std::string::npos ? 0 : last + 1);
  }
  return ReadJournalText(contents, name, journal, error);
}

// Resets all state, so a writer can be restarted, and truncates the file. started_ is set even
// when opening fails, but failed_ then blocks every later write.
bool JournalWriter::Start(const std::filesystem::path& path, const JournalHeader& header) {
  path_ = path;
  check_ = 0;
  failed_ = false;
  error_.clear();
  out_.close();
  out_.clear();
  out_.open(path, std::ios::binary | std::ios::trunc);
  started_ = true;
  if (!out_) {
    failed_ = true;
    error_ = "the journal could not be written";
    return false;
  }
  // The header chains from a check of 0, as ReadJournalText expects.
  Write(JournalHeaderText(header, &check_));
  return !failed_;
}

void JournalWriter::Append(const JournalRecord& record, bool flush) {
  // Does nothing before Start or after a failure, so the game goes on without a journal.
  if (!started_ || failed_) return;
  Write(JournalRecordText(record, &check_), flush);
}

void JournalWriter::Flush() {
  if (!started_ || failed_) return;
  // Writing empty text only flushes the stream.
  Write({}, true);
}

void JournalWriter::Write(const std::string& text, bool flush) {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (flush) out_.flush();
  // Any stream failure is latched: the stream is closed, and both Failed() and Error() report it
  // from then on.
  if (!out_) {
    failed_ = true;
    error_ = "the journal could not be written";
    out_.close();
  }
}

}  // namespace kbx
