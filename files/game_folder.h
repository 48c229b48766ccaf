// Where the game keeps its files. A game started from a folder that holds kbx.ini and may be
// written (the build folder, an unpacked copy) keeps everything there. An installed game,
// whose folder is read-only or holds no kbx.ini, keeps the player's files in a folder of the
// player's own and reads the shipped files from the installed data folder. The player's folder
// is never one that an install writes, and never one that another user could fill.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "files/file_replace.h"

namespace kbx {

inline constexpr std::string_view kIniFile = "kbx.ini";

// kbx.ini of the state's game folder.
std::filesystem::path IniPath(const GameState& state);

// The installed data folder seen from the program's folder: bin/kbx reads share/kbx.
inline constexpr std::string_view kInstalledDataFromProgram = "../share/kbx";

// The player's own folder inside the per-user folder when an install puts its data in the
// per-user folder itself (installed with --prefix ~/.local). No install writes it.
inline constexpr std::string_view kPlayerSubfolder = "player";

// What the choice of the game folder depends on, gathered once at start-up.
struct FolderFacts {
  std::filesystem::path programFolder;  // folder of the running program
  bool programHasIni = false;           // programFolder holds kbx.ini
  bool programWritable = false;         // a file can be created in programFolder
  std::filesystem::path installedData;  // share/kbx beside bin/
  bool installedHasIni = false;         // installedData holds kbx.ini
  std::string xdgDataHome;              // $XDG_DATA_HOME, empty when unset
  std::string home;                     // $HOME, empty when unset
  std::filesystem::path chosen;         // --folder DIR, empty when not given
  // The per-user folder is where an install puts its data: this program's data folder, or
  // share/kbx of a kbx program installed in bin/ or games/ beside it.
  bool perUserIsInstalled = false;
};

struct GameFolders {
  std::filesystem::path folder;      // kbx.ini and every file the game writes
  std::filesystem::path dataFolder;  // shipped files read when `folder` lacks them; may be empty
  bool perUser = false;              // `folder` is the player's own, created when missing
  // Where the player's files were kept while the per-user folder was the install's data folder
  // too; the saved game, its backup and its history are moved from there into `folder`.
  // Empty when there is no such folder.
  std::filesystem::path formerFolder;
};

// Looks at the machine: whether the program folder holds kbx.ini and can be written, where
// the installed data folder is, and whether the per-user folder is an install's data folder.
FolderFacts GatherFolderFacts(const std::filesystem::path& programFolder,
                              const std::filesystem::path& chosen, const char* xdgDataHome,
                              const char* home);

// The folder rule: --folder when given; else the program folder when it holds kbx.ini and can
// be written; else the per-user folder $XDG_DATA_HOME/kbx (~/.local/share/kbx when the
// variable is unset or not an absolute path), or its subfolder `kPlayerSubfolder` when an
// install puts its data in the per-user folder. Shipped files are read from the program folder
// when it holds kbx.ini, else from the installed data folder. No files are touched. nullopt
// with `error` set when neither the program folder nor the installed data folder holds
// kbx.ini, or when there is no per-user folder to be had (no usable HOME).
std::optional<GameFolders> ChooseGameFolders(const FolderFacts& facts, std::string* error);

// Makes the chosen folder ready to play from: creates the per-user folder when it is missing,
// refuses a folder that belongs to another user or that every user may write to, checks that
// the folder can be written, gives a folder without kbx.ini a copy of the shipped one (an
// existing kbx.ini is never replaced) and moves the player's saved game over from the former
// folder. False with a message for the player when the game cannot start from it; nothing
// half-written is left behind.
// `faults` lets a test make the copying of kbx.ini fail.
bool PrepareGameFolder(const GameFolders& folders, std::string* error,
                       WriteFaults* faults = nullptr);

// ChooseGameFolders and PrepareGameFolder in one.
std::optional<GameFolders> SetUpGameFolders(const FolderFacts& facts, std::string* error);

// The path of a file named in kbx.ini (a name file, a picture, the saved game) for reading:
// in the game folder when it is there, else in the data folder when it is there, else the
// game folder's path. Files are always written to the game folder.
std::filesystem::path FindGameFile(const Session& session, const std::filesystem::path& name);
std::filesystem::path FindGameFile(const GameState& state, const std::filesystem::path& name);

// A folder named on the command line (--folder) as one line of a message: a very long name shows
// its beginning and its end.
std::string ShownFolder(const std::filesystem::path& folder);

// Why `folder`, named on the command line, cannot be a game folder: it does not exist, is not
// a folder, or cannot be looked at (a loop of symbolic links, a name longer than the system
// takes), said in one line. Empty when it is a folder. Nothing here throws.
std::string FolderFault(const std::filesystem::path& folder);

// The installed data folder for a program in `programFolder`, when it holds kbx.ini.
std::optional<std::filesystem::path> InstalledDataFolder(
    const std::filesystem::path& programFolder);

}  // namespace kbx
