#include "files/career_file.h"

#include <vector>

#include "files/history_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace {

// The file's first line; a later format changes the number.
constexpr std::string_view kHeader = "kbx career 1";

std::string FingerprintHex(uint64_t fingerprint) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (size_t i = 16; i-- > 0; fingerprint >>= 4) text[i] = kDigits[fingerprint & 15];
  return text;
}

// The value of a "Key=value" line, or nothing when the line is not of that key.
std::optional<std::string_view> Field(std::string_view line, std::string_view key) {
  if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=')
    return std::nullopt;
  return line.substr(key.size() + 1);
}

}  // namespace

std::filesystem::path CareerPath(const std::filesystem::path& savePath) {
  std::filesystem::path path = savePath;
  path += kCareerSuffix;
  return path;
}

std::string CareerText(const CareerIdentity& career, std::string_view savedGame) {
  std::string out;
  out += std::string(kHeader) + "\r\n";
  out += "Save=" + FingerprintHex(SavedGameFingerprint(savedGame)) + "\r\n";
  out += "Career=" + career.id + "\r\n";
  out += std::string("Names=") + (career.matchByName ? "1" : "0") + "\r\n";
  return out;
}

std::optional<CareerIdentity> ReadCareerText(std::string_view contents,
                                             std::string_view savedGame) {
  const std::vector<std::string> lines = SplitLines(contents);
  if (lines.size() != 4 || lines[0] != kHeader) return std::nullopt;
  const std::optional<std::string_view> save = Field(lines[1], "Save");
  const std::optional<std::string_view> id = Field(lines[2], "Career");
  const std::optional<std::string_view> names = Field(lines[3], "Names");
  if (!save || *save != FingerprintHex(SavedGameFingerprint(savedGame))) return std::nullopt;
  if (!id || !IsCareerId(*id) || !names || (*names != "0" && *names != "1")) return std::nullopt;
  return CareerIdentity{std::string(*id), *names == "1"};
}

bool SaveCareer(const GameState& state, std::string* error, WriteFaults* faults) {
  const std::optional<std::filesystem::path> path = SaveFilePath(state, error);
  if (!path) return false;
  return Written(ReplaceFile(
      CareerPath(*path), CareerText(state.session.career, SavedGameText(state)), error, faults));
}

void LoadCareer(GameState& loaded, const std::filesystem::path& savePath,
                std::string_view savedGame) {
  std::string contents;
  if (ReadWholeFile(CareerPath(savePath), contents, kCareerFileLimit)) {
    if (std::optional<CareerIdentity> career = ReadCareerText(contents, savedGame)) {
      loaded.session.career = std::move(*career);
      return;
    }
  }
  // A save of an earlier version, or one whose career file went astray: a career of its own
  // from now on, known by its names too, since it may already stand in the Hall of Fame.
  loaded.session.career = NewCareerIdentity();
  loaded.session.career.matchByName = true;
}

}  // namespace kbx
