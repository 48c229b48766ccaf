#include "files/saved_game.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "core/digest_hash.h"
#include "core/numbers.h"
#include "core/staff.h"
#include "core/tuning.h"
#include "files/career_file.h"
#include "files/content_file.h"
#include "files/game_folder.h"
#include "files/history_file.h"
#include "files/sectioned_file.h"
#include "files/tuning_check.h"
#include "files/tuning_file.h"

namespace kbx {

std::string SavedNumberText(int32_t value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string EncodeStaff(const StaffMember& member) {
  return StaffName(member.Name) + "/" + std::to_string(member.Pay) + "/" +
         std::to_string(member.Project) + "/" + std::to_string(member.Skill);
}

StaffMember DecodeStaff(std::string_view text) {
  StaffMember member;
  // The name never holds a "/", so the three numbers are the last three fields. Reading
  // from the first "/" keeps a damaged text (too few fields) harmless.
  const size_t a = text.find('/', text.empty() ? 0 : 1);
  member.Name = std::string(text.substr(0, a));
  if (a == std::string_view::npos) return member;
  const size_t b = text.find('/', a + 1);
  member.Pay = ToInt16(Val(text.substr(a + 1, b == std::string_view::npos ? b : b - a - 1)));
  if (b == std::string_view::npos) return member;
  const size_t c = text.find('/', b + 1);
  member.Project = ToInt16(Val(text.substr(b + 1, c == std::string_view::npos ? c : c - b - 1)));
  if (c == std::string_view::npos) return member;
  member.Skill = ToInt16(Val(text.substr(c + 1)));
  return member;
}

std::string SavedStaffLine(const StaffMember& member) {
  if (member.savedLine && SameRecord(DecodeStaff(*member.savedLine), member))
    return *member.savedLine;
  return EncodeStaff(member);
}

std::string SavedSingleText(float value) {
  // A value that is not a number would make the save unreadable; keep the game loadable.
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(FLT_MAX, value);
  if (value == 0) value = 0;  // no "-0"
  // Seven significant digits, no trailing zeros, no point in a whole number, an exponent
  // below 1E-04 and from 1E+07 on, written with a capital E.
  std::string digits = NumberText(static_cast<double>(value), 7);
  std::replace(digits.begin(), digits.end(), 'e', 'E');
  const bool negative = digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (negative ? "-" : " ") + digits + " ";
}

namespace {

// The file's contents in their order. The same walk writes the file and reads it back, so
// the two can never disagree about which line holds what. `Io` is the writer or the reader,
// `State` a const or a mutable GameState.
template <typename Io, typename State>
void WalkSavedGame(Io& io, State& s) {
  auto& b = s.Budget;
  const auto rows = {&b.Advances,          &b.TotalExpenditure, &b.OtherLosses, &b.TotalProfit,
                     &b.ProjectDeveloping, &b.TotalRevenue,     &b.SalesIncome, &b.Wages};
  for (auto* row : rows) io.Int32(row->Month);
  for (auto* row : rows) io.Int32(row->Week);
  for (auto* row : rows) io.Int32(row->Year);
  io.Int32(s.CurCash);
  io.Ranged(s.curDate.Month, 1, 12, "month");
  io.Ranged(s.curDate.Week, 1, 4, "week");
  io.Ranged(s.curDate.Year, kFirstYear, INT16_MAX, "year");
  io.Text(s.PlayerName);
  io.Text(s.FirmName);
  io.Ranged(s.MaxTech, 1, INT16_MAX, "technology ceiling");
  io.Int16(s.CurTech);
  io.Staff(s.Programmers);
  io.Staff(s.Designers);
  io.Staff(s.Testers);
  for (auto* group : {s.PrgCandidates, s.DesCandidates, s.QACandidates}) {
    for (int i = 1; i <= kCandidateCount; ++i) {
      auto& c = group[i];
      io.Int16(c.HireFee);
      io.Text(c.Name);
      io.Int16(c.Pay);
      io.Int16(c.Skill);
    }
  }
  io.Table(s.Projects, kMaxProjects, "projects", [&](auto& p) {
    io.Int32(p.Bugs);
    io.Int32(p.Circulation);
    io.Int32(p.DesDone);
    io.Int32(p.DesNeeded);
    io.Single(p.Action);
    io.Single(p.Logic);
    io.Single(p.Strategy);
    io.Text(p.Name);
    io.Ranged(p.Stage, kStageDeveloping, kStageReleased, "project stage");
    io.Int32(p.PrgDone);
    io.Int32(p.PrgNeeded);
    io.Int32(p.Price);
    io.Int32(p.Quality);
    io.Int32(p.Tech);
    io.Int16(p.BetaWeeks);
    io.Index(p.Publisher, kPublisherCount, "publisher");
    io.Single(p.ProfitShare);
  });
  io.Table(s.Games, kMaxGames, "market games", [&](auto& g) {
    io.Single(g.BugFactor);
    io.Int32(g.Circulation);
    io.Index(g.Developer, kDeveloperCount, "developer");
    io.Single(g.Action);
    io.Single(g.Logic);
    io.Single(g.Strategy);
    io.Text(g.Name);
    io.Int32(g.Price);
    io.Int32(g.Takings);
    io.Int16(g.Quality);
    io.Int16(g.Tech);
    io.Index(g.Publisher, kPublisherCount, "publisher");
    io.Single(g.ProfitShare);
    io.Int32(g.WeekSales);
    io.Int16(g.Rating);
  });
  for (int i = 1; i <= kPublisherCount; ++i) {
    auto& p = s.Publishers[i];
    io.Int32(p.Money);
    io.Text(p.Name);
    io.Single(p.Reputation);
  }
  for (int i = 1; i <= kExpoCount; ++i) {
    auto& e = s.Expos[i];
    io.Ranged(e.Month, 1, 12, "month of an exhibition");
    io.Ranged(e.Week, 1, 4, "week of an exhibition");
    io.Int16(e.Spare);
    io.Text(e.Name);
  }
  for (int i = 1; i <= kDeveloperCount; ++i) io.Text(s.Developers[i]);
  for (int i = 1; i <= kReviewerCount; ++i) {
    auto& r = s.Reviewers[i];
    io.Single(r.BugLevel);
    io.Single(r.ActionLevel);
    io.Int16(r.ActionTaste);
    io.Single(r.LogicLevel);
    io.Int16(r.LogicTaste);
    io.Single(r.StrategyLevel);
    io.Int16(r.StrategyTaste);
    io.Text(r.Name);
    io.Single(r.PublisherLevel);
    io.Single(r.QualityLevel);
    io.Single(r.TechLevel);
  }
}

// What every walk that puts the game down (the file's writer, the digest's hasher) does with
// the staff and the tables: their size, then each element, in the words of `Out`.
template <typename Out>
class PutsDownCollections {
 public:
  void Staff(const std::vector<StaffMember>& collection) {
    Self().Int32(Clamp32(static_cast<int64_t>(collection.size())));
    for (const StaffMember& member : collection) Self().Text(SavedStaffLine(member));
  }
  template <typename T, typename Each>
  void Table(const std::vector<T>& table, int, const char*, Each each) {
    Self().Int32(Clamp32(static_cast<int64_t>(table.size()) - 1));
    for (size_t i = 1; i < table.size(); ++i) each(table[i]);
  }

 private:
  Out& Self() { return static_cast<Out&>(*this); }
};

class Writer : public PutsDownCollections<Writer> {
 public:
  std::string out;

  void Int16(int16_t v) { Line(SavedNumberText(v)); }
  void Int32(int32_t v) { Line(SavedNumberText(v)); }
  void Single(float v) { Line(SavedSingleText(v)); }
  void Index(int16_t v, int, const char*) { Int16(v); }
  void Ranged(int16_t v, int, int, const char*) { Int16(v); }
  // A text is written as stored, but a line break inside it would shift every later line.
  void Text(const std::string& text) {
    for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
    out += "\r\n";
  }

 private:
  void Line(const std::string& text) { (out += text) += "\r\n"; }
};

// The same walk as the Writer, but each value goes into a hash as it is held (a number as
// its two or four bytes, a fraction as its bits, a text with its length) rather than as text:
// a small part of the file's cost, for the journal's weekly digest.
class ValueHasher : public PutsDownCollections<ValueHasher> {
 public:
  DigestHasher hasher;

  [[gnu::always_inline]] void Int16(int16_t v) { hasher.AddNumber(v); }
  [[gnu::always_inline]] void Int32(int32_t v) { hasher.AddNumber(v); }
  [[gnu::always_inline]] void Single(float v) { hasher.AddNumber(std::bit_cast<uint32_t>(v)); }
  [[gnu::always_inline]] void Index(int16_t v, int, const char*) { Int16(v); }
  [[gnu::always_inline]] void Ranged(int16_t v, int, int, const char*) { Int16(v); }
  void Text(const std::string& text) {
    hasher.AddNumber(static_cast<uint32_t>(text.size()));
    hasher.Add(text);
  }
};

// What stops the reading of a damaged file: the message names the file and the line.
struct DamagedSave {
  std::string message;
};

// A fraction as a save written under a language with a decimal comma holds it (" 0,640581 ",
// "-0,25 ", " 1,5E+07 "): the line's only separator is one comma. The game wrote such lines
// itself, so they are read as the decimals they are; the next save writes them with a point.
std::optional<double> CommaFraction(std::string_view line) {
  if (std::count(line.begin(), line.end(), ',') != 1 || line.find('.') != std::string_view::npos)
    return std::nullopt;
  std::string text(line);
  text[text.find(',')] = '.';
  return WholeNumber(text);
}

class Reader {
 public:
  Reader(const std::vector<std::string>& lines, std::string_view fileName)
      : lines_(lines), fileName_(fileName) {}

  void Int16(int16_t& v) { v = static_cast<int16_t>(Whole(INT16_MIN, INT16_MAX)); }
  void Int32(int32_t& v) { v = static_cast<int32_t>(Whole(INT32_MIN, INT32_MAX)); }
  void Single(float& v) {
    const double d = Number(/*commaFraction=*/true);
    if (std::fabs(d) > FLT_MAX) Fail(line_, "the number " + Trimmed() + " is out of range");
    v = static_cast<float>(d);
  }
  // A CR inside a line is read as the blank the writer makes of it, so that a loaded game
  // saves to a file that loads the same (an employee's text "Ann/5/\r3/50" would otherwise
  // work on no project when loaded and on project 3 once saved).
  void Text(std::string& text) {
    text = Take();
    std::replace(text.begin(), text.end(), '\r', ' ');
  }

  // An index into one of the game's tables: 0 (none) to `count`.
  void Index(int16_t& v, int count, const char* what) {
    Int16(v);
    if (v < 0 || v > count)
      Fail(line_, std::string("there is no ") + what + " " + std::to_string(v));
  }

  // A field that only holds values from `lo` to `hi` in a game that was played.
  void Ranged(int16_t& v, int lo, int hi, const char* what) {
    Int16(v);
    if (v < lo || v > hi)
      Fail(line_, std::string("the ") + what + " " + std::to_string(v) + " is impossible (" +
                      std::to_string(lo) + " to " + std::to_string(hi) + ")");
  }

  // Each employee keeps the line he was read from, so that a save writes it back unchanged.
  void Staff(std::vector<StaffMember>& collection) {
    const int64_t count = Whole(INT32_MIN, INT32_MAX);
    if (count < 0) Fail(line_, "a number of employees cannot be negative");
    if (static_cast<uint64_t>(count) > lines_.size() - next_)
      Fail(line_, "the file ends before the " + std::to_string(count) + " employees listed here");
    collection.clear();
    collection.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
      std::string text;
      Text(text);
      StaffMember& member = collection.emplace_back(DecodeStaff(text));
      member.savedLine = std::move(text);
      staffLines_.push_back({line_, member.Project});
    }
  }

  template <typename T, typename Each>
  void Table(std::vector<T>& table, int bound, const char* what, Each each) {
    const int64_t count =
        Whole(std::numeric_limits<int64_t>::min() / 2, std::numeric_limits<int64_t>::max() / 2);
    if (count < 0) Fail(line_, std::string("a number of ") + what + " cannot be negative");
    if (count > bound)
      Fail(line_, std::to_string(count) + " " + what + " are more than the game can hold (" +
                      std::to_string(bound) + ")");
    // Fields the file does not hold start from their defaults: a loaded project is not
    // engine-compatible, so it never raises the firm's technology.
    table.assign(static_cast<size_t>(count) + 1, T{});
    for (size_t i = 1; i < table.size(); ++i) each(table[i]);
  }

  // After the last value: only blank lines may follow, and the last value must end with its
  // line end (a file cut inside its last line is damaged too).
  void Finish(std::string_view contents) {
    for (size_t i = next_; i < lines_.size(); ++i)
      if (!lines_[i].empty()) Fail(i + 1, "unexpected text after the end of the saved game");
    if (contents.empty() || contents.back() != '\n')
      Fail(lines_.size(), "the file ends in the middle of a line");
  }

  // Every employee must work on a project the file holds (or on none).
  void CheckStaffProjects(int projCount) {
    for (const auto& [line, project] : staffLines_) {
      if (project < 0 || project > projCount)
        Fail(line, "the employee works on project " + std::to_string(project) +
                       ", which the saved game does not hold");
    }
  }

 private:
  [[noreturn]] void Fail(size_t line, const std::string& what) const {
    throw DamagedSave{std::string(fileName_) + ", line " + std::to_string(line) + ": " + what};
  }

  const std::string& Take() {
    if (next_ >= lines_.size()) Fail(next_ + 1, "the file ends too early");
    line_ = ++next_;
    return lines_[next_ - 1];
  }

  std::string Trimmed() const {
    const std::string& text = lines_[line_ - 1];
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return text.substr(a, text.find_last_not_of(" \t") - a + 1);
  }

  // A number line: blanks around the number are ignored, anything else on the line makes the
  // file damaged.
  double Number(bool commaFraction = false) {
    const std::string& line = Take();
    std::optional<double> value = WholeNumber(line);
    if (!value && commaFraction) value = CommaFraction(line);
    if (!value) Fail(line_, "a number was expected");
    return *value;
  }

  int64_t Whole(int64_t lo, int64_t hi) {
    const double d = Number();
    if (d != std::floor(d)) Fail(line_, "a whole number was expected");
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi))
      Fail(line_, "the number " + Trimmed() + " is out of range");
    return static_cast<int64_t>(d);
  }

  const std::vector<std::string>& lines_;
  std::string_view fileName_;
  size_t next_ = 0;                                 // lines taken so far
  size_t line_ = 0;                                 // 1-based number of the line taken last
  std::vector<std::pair<size_t, int>> staffLines_;  // line and project of every employee
};

}  // namespace

std::string SavedGameText(const GameState& state) {
  Writer writer;
  WalkSavedGame(writer, state);
  return std::move(writer.out);
}

uint64_t SavedGameValuesHash(const GameState& state) {
  ValueHasher walk;
  WalkSavedGame(walk, state);
  return walk.hasher.Finish();
}

std::optional<std::filesystem::path> SaveFilePath(const GameState& state, std::string* error) {
  const std::string name = ReadValue(IniPath(state), "<LOAD>", "SaveFile");
  if (name.empty()) {
    if (error != nullptr)
      *error = std::string(kIniFile) +
               " names no file for the saved game (the key SaveFile in <LOAD> is missing).";
    return std::nullopt;
  }
  return state.session.folder / name;
}

bool SaveGame(const GameState& state, std::string* error, WriteFaults* faults) {
  const std::optional<std::filesystem::path> path = SaveFilePath(state, error);
  if (!path) return false;
  const std::string name = ReadValue(IniPath(state), "<LOAD>", "SaveFile");
  auto fail = [&](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };

  // Keep the previous save as the backup before it is replaced.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(*path, ec);
  if (std::filesystem::exists(status)) {
    std::string previous;
    std::string cause;
    if (!ReadWholeFile(*path, previous, kSavedGameLimit, &cause))
      return fail("The previous save " + name + " cannot be read (" + cause +
                  "), so it cannot be kept as a backup. Nothing was saved.");
    std::string why;
    std::filesystem::path backup = *path;
    backup += kBackupSuffix;
    if (!Written(ReplaceFile(backup, previous, &why, faults)))
      return fail("The previous save could not be kept as a backup (" + why +
                  "); it is unchanged.");
  }

  std::string why;
  if (!Written(ReplaceFile(*path, SavedGameText(state), &why, faults)))
    return fail(why + ". The previous save is unchanged.");
  return true;
}

void ReInitGame(GameState& state) {
  // The difficulty in force is the one kbx.ini names now.
  RefreshContent(state.session);
  state.tuning = ReadTuning(IniPath(state), SkillSection(state));
  state.Programmers.clear();
  state.Designers.clear();
  state.Testers.clear();
}

bool ReadSavedGameText(std::string_view contents, std::string_view fileName, GameState& state,
                       std::string* error) {
  try {
    if (contents.empty()) throw DamagedSave{std::string(fileName) + " is empty."};
    const std::vector<std::string> lines = SplitLines(contents);
    Reader reader(lines, fileName);
    WalkSavedGame(reader, state);
    reader.Finish(contents);
    reader.CheckStaffProjects(state.ProjCount());
  } catch (const DamagedSave& damaged) {
    if (error != nullptr) *error = damaged.message;
    return false;
  }
  return true;
}

bool LoadGame(GameState& state, std::string* error, std::string* note) {
  const std::string name = ReadValue(IniPath(state), "<LOAD>", "SaveFile");
  const std::optional<std::filesystem::path> path = SaveFilePath(state, error);
  if (!path) return false;
  // Read like every file kbx.ini names: the game folder first, then the data folder.
  const std::filesystem::path found = FindGameFile(state, name);
  auto fail = [&](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };

  // Everything the file does not hold (the magazine column, the exhibition notice, the
  // name files, the window hand-over values) stays as it is in the running game.
  GameState loaded = state;
  ReInitGame(loaded);
  const std::vector<std::string> problems = CheckTuning(loaded.tuning, SkillSection(loaded));
  if (!problems.empty())
    return fail(TuningMessage(problems) + "\r\nCorrect kbx.ini and load the game again.");

  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(found, ec);
  if (!std::filesystem::exists(status))
    return fail("There is no saved game: " + name + " was not found.");
  std::string contents;
  std::string cause;
  if (!ReadWholeFile(found, contents, kSavedGameLimit, &cause))
    return fail("The saved game " + name + " cannot be read: " + cause + ".");
  if (!ReadSavedGameText(contents, name, loaded, error)) return false;

  loaded.Developers[0] = loaded.FirmName;
  // The firm's history comes from its own file beside the save; without a sound one it starts
  // at the loaded week.
  const std::string historyNote = LoadHistory(loaded, found, contents);
  if (note != nullptr) *note = historyNote;
  // Its identity, from the career file beside the save.
  LoadCareer(loaded, found, contents);
  // The saved game does not say what the staff did in its last week.
  loaded.session.lastWeekWork.reset();
  state = std::move(loaded);
  return true;
}

}  // namespace kbx
