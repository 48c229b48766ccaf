/*
 * Decides where a run of the game keeps its settings and saved games, and makes that folder ready.
 * GatherFolderFacts reads the disk and the environment once: whether the program folder holds the
 * settings file and can be written, the installed data folder, XDG_DATA_HOME, HOME, and a chosen
 * folder made absolute. ChooseGameFolders turns those facts into a GameFolders without touching
 * the disk, so it can be tested with made-up facts. PrepareGameFolder then creates a per-user
 * folder, checks that it can be written and copies the shipped settings file in when it is
 * missing. SetUpGameFolders runs the two in that order, and FindGameFile later looks in the game
 * folder before the data folder.
 */
#include "core/game_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/file_replace.h"
#include "core/new_game.h"

namespace kbx {

namespace fs = std::filesystem;

namespace {

// The error_code overloads turn a missing path or a refused lookup into false instead of an
// exception.
bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Returns false so that a caller can write `return Fail(...)`; a null `error` just drops the
// message.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

std::string Reason(int err) { return std::strerror(err); }

// True when a file can be created in `folder`; otherwise false with errno's reason.
bool CanCreateFileIn(const fs::path& folder, std::string* reason) {
  // mkstemp rewrites the trailing XXXXXX in place, so the pattern is a mutable copy and unlink
  // then uses the rewritten name.
  std::string pattern = (folder / ".kbx-write-test-XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    if (reason != nullptr) *reason = Reason(errno);
    return false;
  }
  close(fd);
  unlink(pattern.c_str());
  return true;
}

// Creates `folder` and the folders above it that are missing, private to the player.
bool CreateFolders(const fs::path& folder, std::string* reason) {
  fs::path partial;
  // Walks the path part by part: for /home/p/.local/share/kbx, partial grows from / through /home
  // and on to the last part, and only the missing parts are made, with mode 0700; folders that
  // exist keep their mode.
  for (const fs::path& part : folder) {
    partial /= part;
    if (IsFolder(partial)) continue;
    if (mkdir(partial.c_str(), 0700) == 0) continue;
    const int err = errno;
    if (err == EEXIST && IsFolder(partial)) continue;  // made by someone else meanwhile
    *reason = err == EEXIST ? partial.string() + " is a file, not a folder" : Reason(err);
    return false;
  }
  return true;
}

// Writes `contents` to `target` unless a file of that name already exists, which is then
// kept as it is. The contents go to a temporary file that is linked in under the final name
// once complete, so a crash or a full disk never leaves half a kbx.ini.
bool CreateFileOnce(const fs::path& target, const std::string& contents, std::string* reason) {
  // The temporary name is in the target's own folder, so that link can give it the final name on
  // the same file system.
  std::string temp = (target.parent_path() / ".kbx-new-XXXXXX").string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    *reason = Reason(errno);
    return false;
  }
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
    // An interrupted write is retried; a write of zero bytes or another error ends the loop with
    // `written` short, which makes `complete` false.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool complete = written == contents.size() && fsync(fd) == 0;
  // errno is taken before close, which could change it.
  const int writeErr = errno;
  close(fd);
  bool ok = complete;
  if (!complete) {
    *reason = Reason(writeErr);
  } else if (link(temp.c_str(), target.c_str()) != 0 && errno != EEXIST) {
    *reason = Reason(errno);
    ok = false;
  }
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

}  // namespace

std::optional<fs::path> InstalledDataFolder(const fs::path& programFolder) {
  // lexically_normal folds the relative steps of kInstalledDataFromProgram without touching the
  // disk.
  const fs::path data = (programFolder / kInstalledDataFromProgram).lexically_normal();
  if (!IsFile(data / kIniFile)) return std::nullopt;
  return data;
}

FolderFacts GatherFolderFacts(const fs::path& programFolder, const fs::path& chosen,
                              const char* xdgDataHome, const char* home) {
  FolderFacts facts;
  facts.programFolder = programFolder;
  facts.programHasIni = IsFile(programFolder / kIniFile);
  // The write probe runs only when the program folder has the settings file; otherwise the folder
  // counts as not writable.
  facts.programWritable = facts.programHasIni && CanCreateFileIn(programFolder, nullptr);
  facts.installedData = (programFolder / kInstalledDataFromProgram).lexically_normal();
  facts.installedHasIni = IsFile(facts.installedData / kIniFile);
  facts.xdgDataHome = xdgDataHome != nullptr ? xdgDataHome : "";
  facts.home = home != nullptr ? home : "";
  // The game makes its folder the current one, so a relative --folder is fixed here.
  std::error_code ec;
  // An empty `chosen` stays empty and means that no folder was chosen.
  facts.chosen = chosen.empty() ? chosen : fs::absolute(chosen, ec).lexically_normal();
  return facts;
}

std::optional<GameFolders> ChooseGameFolders(const FolderFacts& facts, std::string* error) {
  GameFolders folders;
  // Folders are tried in this order: a chosen folder, then a writable program folder holding the
  // settings file, then an error when neither place has it, then the per-user folder. For example,
  // a read-only program folder with the settings file gives base/kbx, with the program folder as
  // the data folder.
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
    // The XDG rules ignore a relative XDG_DATA_HOME.
    fs::path base;
    // An empty or relative XDG_DATA_HOME falls back to HOME/.local/share; when HOME is not
    // absolute either, there is no folder to use.
    if (fs::path(facts.xdgDataHome).is_absolute())
      base = facts.xdgDataHome;
    else if (fs::path(facts.home).is_absolute())
      base = fs::path(facts.home) / ".local" / "share";
    if (base.empty()) {
      Fail(error,
           "The game cannot tell where to keep your settings and saved games: neither "
           "XDG_DATA_HOME nor HOME names a folder.\n\nStart it with --folder DIR to choose one.");
      return std::nullopt;
    }
    folders.folder = (base / "kbx").lexically_normal();
    folders.perUser = true;
  }
  // A data folder equal to the game folder is cleared, so that FindGameFile and PrepareGameFolder
  // do not look in it a second time.
  if (folders.dataFolder == folders.folder) folders.dataFolder.clear();
  return folders;
}

bool PrepareGameFolder(const GameFolders& folders, std::string* error) {
  const fs::path& folder = folders.folder;
  std::string reason;
  // Only the per-user folder is created; a chosen folder or the program folder must already exist.
  if (folders.perUser && !CreateFolders(folder, &reason))
    return Fail(error, "The game cannot create the folder for your settings and saved games:\n" +
                           folder.string() + "\n\n" + reason + ".");
  std::error_code ec;
  if (!fs::exists(folder, ec))
    return Fail(error, "The folder " + folder.string() + " does not exist.");
  if (!IsFolder(folder)) return Fail(error, folder.string() + " is not a folder.");

  // Writing is probed before anything is copied, so a read-only folder gets the write message
  // rather than a copy failure.
  if (!CanCreateFileIn(folder, &reason)) return Fail(error, CannotWriteMessage(folder, reason));

  const fs::path ini = folder / kIniFile;
  // The shipped settings file is copied only when the folder has none; CreateFileOnce keeps one
  // that appears in the meantime.
  if (!fs::exists(ini, ec) && !folders.dataFolder.empty()) {
    std::string shipped;
    if (!IsFile(folders.dataFolder / kIniFile) ||
        !ReadWholeFile(folders.dataFolder / kIniFile, shipped))
      return Fail(error, MissingIniMessage(folder, folders.dataFolder));
    if (!CreateFileOnce(ini, shipped, &reason))
      return Fail(error, CannotWriteMessage(folder, reason));
  }
  std::string settings;
  // Whichever way the settings file got there, it must now be a regular file that reads to its
  // end.
  if (!IsFile(ini) || !ReadWholeFile(ini, settings))
    return Fail(error, MissingIniMessage(folder, folders.dataFolder));
  return true;
}

std::optional<GameFolders> SetUpGameFolders(const FolderFacts& facts, std::string* error) {
  std::optional<GameFolders> folders = ChooseGameFolders(facts, error);
  // PrepareGameFolder runs only on a choice that succeeded; `error` holds the message of whichever
  // step failed.
  if (folders && !PrepareGameFolder(*folders, error)) return std::nullopt;
  return folders;
}

fs::path FindGameFile(const GameState& state, const fs::path& name) {
  fs::path own = state.folder / name;
  // Without a data folder the game folder's path is returned unchecked. Otherwise the game
  // folder's copy wins, then the shipped one, and when neither exists the game folder's path is
  // returned.
  if (state.dataFolder.empty()) return own;
  std::error_code ec;
  if (fs::exists(own, ec)) return own;
  fs::path shipped = state.dataFolder / name;
  if (fs::exists(shipped, ec)) return shipped;
  return own;
}

}  // namespace kbx
