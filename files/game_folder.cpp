#include "files/game_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/file_replace.h"
#include "files/history_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// True when a file can be created in `folder`; otherwise false with the reason.
bool CanCreateFileIn(const fs::path& folder, std::string* reason) {
  std::string pattern = (folder / ".kbx-write-test-XXXXXX").string();
  errno = 0;
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    if (reason != nullptr) *reason = FailureCause(errno, "no file could be made there");
    return false;
  }
  close(fd);
  unlink(pattern.c_str());
  return true;
}

// Creates `folder` and the folders above it that are missing, private to the player.
bool CreateFolders(const fs::path& folder, std::string* reason) {
  fs::path partial;
  for (const fs::path& part : folder) {
    partial /= part;
    if (IsFolder(partial)) continue;
    errno = 0;
    if (mkdir(partial.c_str(), 0700) == 0) continue;
    const int err = errno;
    if (err == EEXIST && IsFolder(partial)) continue;  // made by someone else meanwhile
    *reason = err == EEXIST ? partial.string() + " is a file, not a folder"
                            : FailureCause(err, "the folder " + partial.string() + " was not made");
    return false;
  }
  return true;
}

// Writes `contents` to `target` unless a file of that name already exists, which is then
// kept as it is. The contents go to a temporary file that is linked in under the final name
// once complete, so a crash or a full disk never leaves half a kbx.ini.
bool CreateFileOnce(const fs::path& target, const std::string& contents, std::string* reason,
                    WriteFaults* faults) {
  std::string temp = (target.parent_path() / ".kbx-new-XXXXXX").string();
  errno = 0;
  const int fd = FaultInjected(faults) ? -1 : mkstemp(temp.data());
  if (fd < 0) {
    *reason = FailureCause(errno, "no file could be made there");
    return false;
  }
  // Each failure keeps its own error number: close() and unlink() below may change errno.
  int err = 0;
  std::string known;
  size_t written = 0;
  while (written < contents.size()) {
    errno = 0;
    const ssize_t n = FaultInjected(faults)
                          ? (faults->error != 0 ? -1 : 0)
                          : write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : 0;
      known = "only " + std::to_string(written) + " of " + std::to_string(contents.size()) +
              " bytes of " + target.filename().string() + " could be written";
      break;
    }
    written += static_cast<size_t>(n);
  }
  bool ok = written == contents.size();
  if (ok) {
    errno = 0;
    if (FaultInjected(faults) || fsync(fd) != 0) {
      err = errno;
      known = target.filename().string() + " could not be flushed to the disk";
      ok = false;
    }
  }
  close(fd);
  if (ok) {
    errno = 0;
    if ((FaultInjected(faults) || link(temp.c_str(), target.c_str()) != 0) && errno != EEXIST) {
      err = errno;
      known = target.filename().string() + " could not be put in place";
      ok = false;
    }
  }
  if (!ok) *reason = FailureCause(err, known);
  unlink(temp.c_str());
  return ok;
}

std::string MissingIniMessage(const fs::path& folder, const fs::path& dataFolder) {
  std::string message = "The game's settings file " + std::string(kIniFile) +
                        " is missing or cannot be read.\n\nThe game looked for it in:\n" +
                        folder.string();
  if (!dataFolder.empty() && dataFolder != folder) message += "\n" + dataFolder.string();
  return message;
}

std::string CannotWriteMessage(const fs::path& folder, const std::string& reason) {
  return "The game cannot write to its folder:\n" + folder.string() + "\n\n" + reason +
         ".\n\nYour settings, the Hall of Fame and saved games are kept there.";
}

// The per-user folder: $XDG_DATA_HOME/kbx, else ~/.local/share/kbx; the XDG rules ignore a
// relative XDG_DATA_HOME. nullopt when neither names a folder.
std::optional<fs::path> PerUserFolder(const std::string& xdgDataHome, const std::string& home) {
  if (fs::path(xdgDataHome).is_absolute())
    return (fs::path(xdgDataHome) / "kbx").lexically_normal();
  if (fs::path(home).is_absolute())
    return (fs::path(home) / ".local" / "share" / "kbx").lexically_normal();
  return std::nullopt;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  std::error_code errA;
  std::error_code errB;
  const fs::path realA = fs::weakly_canonical(a, errA);
  const fs::path realB = fs::weakly_canonical(b, errB);
  return !errA && !errB && realA == realB;
}

// True when an install puts its data in `folder`: it is `dataFolder`, or a kbx program sits in
// bin/ or games/ of the prefix whose share/kbx it is (that program reads and installs it).
bool IsInstalledDataFolder(const fs::path& folder, const fs::path& dataFolder) {
  if (!dataFolder.empty() && SameFolder(folder, dataFolder)) return true;
  if (folder.parent_path().filename() != "share") return false;
  const fs::path prefix = folder.parent_path().parent_path();
  return IsFile(prefix / "bin" / "kbx") || IsFile(prefix / "games" / "kbx");
}

// Why the player's files must not be kept in `folder`, or the empty text when they may be: a
// folder of another user's, or one every user may write to, could be filled with a kbx.ini
// that names a save file anywhere. A folder the player's group may write is fine.
std::string NotThePlayersFolder(const fs::path& folder) {
  struct stat st {};
  errno = 0;
  if (stat(folder.c_str(), &st) != 0)
    return "The game cannot look at the folder " + folder.string() + ": " +
           FailureCause(errno, "it cannot be reached") + ".";
  if (st.st_uid != geteuid())
    return "The folder " + folder.string() +
           " belongs to another user, so the game will not keep your files there.";
  if ((st.st_mode & S_IWOTH) != 0)
    return "The folder " + folder.string() +
           " can be written by every user, so the game will not keep your files there.";
  return {};
}

// Moves the saved game, its backup and its history from the former folder into the player's
// folder, each only when the player's folder has no file of that name yet, so nothing is ever
// replaced. A file that cannot be moved stays where it was: the game still finds it there, in
// its data folder, and the move is tried again on the next start. Only plain file names are
// moved, so nothing outside the two folders is touched.
void MoveFormerFiles(const GameFolders& folders) {
  // Files from a folder that is not the player's would be someone else's.
  if (folders.formerFolder.empty() || !NotThePlayersFolder(folders.formerFolder).empty()) return;
  const std::string save = ReadValue(folders.folder / kIniFile, "<LOAD>", "SaveFile");
  if (save.empty() || fs::path(save).filename() != fs::path(save) || save == "." || save == "..")
    return;
  const std::string names[] = {save, save + std::string(kBackupSuffix),
                               save + std::string(kHistorySuffix)};
  for (const std::string& name : names) {
    const fs::path from = folders.formerFolder / name;
    const fs::path to = folders.folder / name;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(from, ec)) ||
        fs::exists(fs::symlink_status(to, ec)))
      continue;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) continue;
    if (errno == EEXIST) continue;
    // A file system without RENAME_NOREPLACE: a second name that never replaces, then the old
    // name goes.
    if (link(from.c_str(), to.c_str()) == 0) unlink(from.c_str());
  }
}

}  // namespace

std::optional<fs::path> InstalledDataFolder(const fs::path& programFolder) {
  const fs::path data = (programFolder / kInstalledDataFromProgram).lexically_normal();
  if (!IsFile(data / kIniFile)) return std::nullopt;
  return data;
}

FolderFacts GatherFolderFacts(const fs::path& programFolder, const fs::path& chosen,
                              const char* xdgDataHome, const char* home) {
  FolderFacts facts;
  facts.programFolder = programFolder;
  facts.programHasIni = IsFile(programFolder / kIniFile);
  facts.programWritable = facts.programHasIni && CanCreateFileIn(programFolder, nullptr);
  facts.installedData = (programFolder / kInstalledDataFromProgram).lexically_normal();
  facts.installedHasIni = IsFile(facts.installedData / kIniFile);
  facts.xdgDataHome = xdgDataHome != nullptr ? xdgDataHome : "";
  facts.home = home != nullptr ? home : "";
  // The game makes its folder the current one, so a relative --folder is fixed here.
  std::error_code ec;
  facts.chosen = chosen.empty() ? chosen : fs::absolute(chosen, ec).lexically_normal();
  if (const std::optional<fs::path> perUser = PerUserFolder(facts.xdgDataHome, facts.home))
    facts.perUserIsInstalled = IsInstalledDataFolder(
        *perUser, facts.programHasIni ? facts.programFolder : facts.installedData);
  return facts;
}

std::optional<GameFolders> ChooseGameFolders(const FolderFacts& facts, std::string* error) {
  GameFolders folders;
  folders.dataFolder = facts.programHasIni ? facts.programFolder : facts.installedData;
  if (!facts.chosen.empty()) {
    folders.folder = facts.chosen;
  } else if (facts.programHasIni && facts.programWritable) {
    folders.folder = facts.programFolder;
  } else if (!facts.programHasIni && !facts.installedHasIni) {
    // Nothing to start from: the player's folder is not made for a game without its data.
    Fail(error, MissingIniMessage(facts.programFolder, facts.installedData));
    return std::nullopt;
  } else {
    const std::optional<fs::path> perUser = PerUserFolder(facts.xdgDataHome, facts.home);
    if (!perUser) {
      Fail(error,
           "The game cannot tell where to keep your settings and saved games: neither "
           "XDG_DATA_HOME nor HOME names a folder.\n\nStart it with --folder DIR to choose one.");
      return std::nullopt;
    }
    folders.folder = *perUser;
    folders.perUser = true;
    if (facts.perUserIsInstalled) {
      // The next install would replace what the game writes there: the player's files go
      // to a subfolder no install writes, and come over from the folder itself once.
      folders.formerFolder = *perUser;
      folders.folder = *perUser / kPlayerSubfolder;
    }
  }
  if (folders.dataFolder == folders.folder) folders.dataFolder.clear();
  return folders;
}

bool PrepareGameFolder(const GameFolders& folders, std::string* error, WriteFaults* faults) {
  const fs::path& folder = folders.folder;
  std::string reason;
  if (folders.perUser && !CreateFolders(folder, &reason))
    return Fail(error, "The game cannot create the folder for your settings and saved games:\n" +
                           folder.string() + "\n\n" + reason + ".");
  std::error_code ec;
  if (!fs::exists(folder, ec))
    return Fail(error, "The folder " + folder.string() + " does not exist.");
  if (!IsFolder(folder)) return Fail(error, folder.string() + " is not a folder.");
  if (const std::string refusal = NotThePlayersFolder(folder); !refusal.empty())
    return Fail(error, refusal);

  if (!CanCreateFileIn(folder, &reason)) return Fail(error, CannotWriteMessage(folder, reason));

  const fs::path ini = folder / kIniFile;
  if (!fs::exists(ini, ec) && !folders.dataFolder.empty()) {
    std::string shipped;
    if (!IsFile(folders.dataFolder / kIniFile) ||
        !ReadWholeFile(folders.dataFolder / kIniFile, shipped, kSectionedFileLimit))
      return Fail(error, MissingIniMessage(folder, folders.dataFolder));
    if (!CreateFileOnce(ini, shipped, &reason, faults))
      return Fail(error, CannotWriteMessage(folder, reason));
  }
  std::string settings;
  if (!IsFile(ini)) return Fail(error, MissingIniMessage(folder, folders.dataFolder));
  if (!ReadWholeFile(ini, settings, kSectionedFileLimit, &reason))
    return Fail(error, "Cannot read " + ini.string() + ": " + reason + ".");
  MoveFormerFiles(folders);
  return true;
}

std::optional<GameFolders> SetUpGameFolders(const FolderFacts& facts, std::string* error) {
  std::optional<GameFolders> folders = ChooseGameFolders(facts, error);
  if (folders && !PrepareGameFolder(*folders, error)) return std::nullopt;
  return folders;
}

fs::path FindGameFile(const Session& session, const fs::path& name) {
  fs::path own = session.folder / name;
  if (session.dataFolder.empty()) return own;
  std::error_code ec;
  if (fs::exists(own, ec)) return own;
  fs::path shipped = session.dataFolder / name;
  if (fs::exists(shipped, ec)) return shipped;
  return own;
}

fs::path FindGameFile(const GameState& state, const fs::path& name) {
  return FindGameFile(state.session, name);
}

std::filesystem::path IniPath(const GameState& state) { return state.session.folder / kIniFile; }

std::string ShownFolder(const fs::path& folder) {
  const std::string text = folder.string();
  if (text.size() <= 200) return text;
  return text.substr(0, 100) + "..." + text.substr(text.size() - 60) + " (" +
         std::to_string(text.size()) + " characters)";
}

std::string FolderFault(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (status.type() == fs::file_type::not_found)
    return "the folder " + ShownFolder(folder) + " does not exist";
  if (ec) return "the folder " + ShownFolder(folder) + " cannot be used: " + ec.message();
  if (!fs::is_directory(status)) return ShownFolder(folder) + " is not a folder";
  return {};
}

}  // namespace kbx
