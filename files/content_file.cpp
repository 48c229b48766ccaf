#include "files/content_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "core/numbers.h"
#include "files/file_replace.h"
#include "files/game_folder.h"
#include "files/hall_of_fame_file.h"
#include "files/names.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace {

namespace fs = std::filesystem;

// The files the content is read from. A name file kbx.ini does not name has no path.
struct ContentPaths {
  fs::path ini, careers, countries, names;
};

ContentPaths PathsOf(const Session& session) {
  ContentPaths paths;
  paths.ini = session.folder / kIniFile;
  paths.careers = HallOfFameCareersPath(paths.ini);
  if (!session.CountryFile.empty()) paths.countries = FindGameFile(session, session.CountryFile);
  if (!session.NameFile.empty()) paths.names = FindGameFile(session, session.NameFile);
  return paths;
}

// What the files are now, to tell whether one changed since the content was read: each one's
// name, identity, size, modification and change time. Empty when a file changed within the
// last two seconds: it could change again within the coarse resolution of the file system's
// clock without its size changing, so it is read again next time. The change time counts
// because a tool can set the modification time back (touch -r, cp -p) after an edit that
// keeps the size, while every write and every such setting moves the change time on.
std::string StampOf(const ContentPaths& paths) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::string stamp;
  for (const fs::path* path : {&paths.ini, &paths.careers, &paths.countries, &paths.names}) {
    stamp += path->native();
    struct stat info {};
    if (path->empty() || stat(path->c_str(), &info) != 0) {
      stamp += '\0';
      stamp += std::to_string(path->empty() ? 0 : errno);
      stamp += '\0';
      continue;
    }
    if (now.tv_sec - info.st_ctim.tv_sec < 2 || now.tv_sec - info.st_mtim.tv_sec < 2) return {};
    for (const long long n :
         {static_cast<long long>(info.st_dev), static_cast<long long>(info.st_ino),
          static_cast<long long>(info.st_mode), static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec),
          static_cast<long long>(info.st_ctim.tv_sec),
          static_cast<long long>(info.st_ctim.tv_nsec)}) {
      stamp += '\0';
      stamp += std::to_string(n);
    }
    stamp += '\0';
  }
  return stamp;
}

// One file as read: its contents, or why it could not be read (they are then empty).
struct FileRead {
  SectionedFile file = SectionedFile::FromContents({});
  bool read = true;
  std::string why;
};

FileRead ReadFile(const fs::path& path) {
  FileRead r;
  if (path.empty()) return r;  // not named: nothing to read
  std::string contents;
  r.read = ReadWholeFile(path, contents, kSectionedFileLimit, &r.why);
  if (r.read) r.file = SectionedFile::FromContents(contents);
  return r;
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A text of kbx.ini as a message shows it: a very long one shows its beginning.
std::string Shown(std::string_view text) {
  constexpr size_t kShown = 60;
  if (text.size() <= kShown) return std::string(text);
  return std::string(text.substr(0, kShown)) + "...";
}

std::string Quoted(std::string_view value) { return "\"" + Shown(value) + "\""; }

// Reads the other files beside kbx.ini as read; `held` (null at a new game) gives the parts
// that cannot be read.
void ReadInto(Session& session, const FileRead& ini, const ContentPaths& paths, std::string stamp,
              const Content* held) {
  const FileRead careers = ReadFile(paths.careers);  // without it places have no careers
  const FileRead countries = ReadFile(paths.countries);
  const FileRead names = ReadFile(paths.names);

  Content c;
  std::vector<std::string> problems;
  const SectionedFile& f = ini.file;
  c.skill = f.Value("<LOAD>", "Skill");
  const std::string hofYear = f.Value("<LOAD>", "HOFYear");
  c.hofYear = Val(hofYear);
  const std::string media = f.Value("<LOAD>", "Media");
  c.review.itemNum = f.Value(media, "ItemNum");
  for (auto& [key, value] : f.Keys(media)) c.review.phrases.emplace(key, std::move(value));
  const std::string text = f.Value("<LOAD>", "Text");
  c.texts.magazine = f.Value(text, "Magazine");
  for (int i = 1; i <= kPublisherCount; ++i)
    c.texts.publishers[i] = f.Value(text, "Publisher" + std::to_string(i));
  for (int i = 1; i <= kDeveloperCount; ++i)
    c.texts.developers[i] = f.Value(text, "Developer" + std::to_string(i));
  for (int i = 1; i <= kExpoCount; ++i)
    c.texts.shows[i] = f.Value(text, "Show" + std::to_string(i));
  std::vector<std::string> sections(std::begin(kDifficultySections), std::end(kDifficultySections));
  const std::string played = SectionHeader(session.skillOverride.empty() ? std::string_view(c.skill)
                                                                         : session.skillOverride);
  if (std::find(sections.begin(), sections.end(), played) == sections.end())
    sections.push_back(played);
  for (const std::string& section : sections)
    c.hallOfFame.push_back({section, ReadHallOfFame(f, careers.file, section)});
  c.names = ReadPersonNames(countries.file, names.file);

  if (!ini.read) {
    problems.push_back(std::string(kIniFile) + " cannot be read (" + ini.why + ").");
    if (held != nullptr) {
      c.skill = held->skill;
      c.hofYear = held->hofYear;
      c.review = held->review;
      c.texts = held->texts;
      c.hallOfFame = held->hallOfFame;
    }
  } else {
    if (!Blank(hofYear) && !ScanNumber(hofYear)) {
      problems.push_back("HOFYear in <LOAD> of " + std::string(kIniFile) +
                         " is not a number: " + Quoted(hofYear) + ".");
      if (held != nullptr) c.hofYear = held->hofYear;
    }
    if (!Blank(c.review.itemNum) && !ScanNumber(c.review.itemNum)) {
      problems.push_back("ItemNum in " + SectionHeader(media) + " of " + std::string(kIniFile) +
                         " is not a number: " + Quoted(c.review.itemNum) + ".");
      if (held != nullptr) c.review = held->review;
    }
  }
  bool namesRead = true;
  for (const auto& [file, name, kind] : {std::tuple{&countries, &session.CountryFile, "countries"},
                                         std::tuple{&names, &session.NameFile, "names"}}) {
    if (file->read) continue;
    namesRead = false;
    problems.push_back("The " + std::string(kind) + " file " + Shown(*name) + " cannot be read (" +
                       file->why + ").");
  }
  if (!namesRead && held != nullptr) c.names = held->names;

  ContentHolder& holder = session.content;
  holder.current = std::make_shared<const Content>(std::move(c));
  holder.read = true;
  holder.stamp = std::move(stamp);
  holder.problems = std::move(problems);
}

}  // namespace

void RenewContent(Session& session) {
  const FileRead ini = ReadFile(session.folder / kIniFile);
  session.CountryFile = ini.file.Value("<LOAD>", "CountryFile");
  session.NameFile = ini.file.Value("<LOAD>", "NameFile");
  const ContentPaths paths = PathsOf(session);
  ReadInto(session, ini, paths, StampOf(paths), nullptr);
}

void RefreshContent(Session& session) {
  const ContentPaths paths = PathsOf(session);
  std::string stamp = StampOf(paths);
  ContentHolder& holder = session.content;
  if (holder.current && (!holder.read || (!stamp.empty() && stamp == holder.stamp))) return;
  // The content read before is kept alive while the new one takes parts of it.
  const std::shared_ptr<const Content> held = holder.current;
  ReadInto(session, ReadFile(paths.ini), paths, std::move(stamp), held.get());
}

}  // namespace kbx
