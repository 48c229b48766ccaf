// The game's start-up folder set-up and nothing else, for the test that installs the game: makes
// the game folder ready as the installed program in PROGRAM_FOLDER would at its start, with
// this process's HOME and XDG_DATA_HOME, and prints the folder. Exits 1 with the game's
// message when the game would not start.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "files/game_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: game_folder_probe PROGRAM_FOLDER\n");
    return 2;
  }
  std::string error;
  const std::optional<kbx::GameFolders> folders = kbx::SetUpGameFolders(
      kbx::GatherFolderFacts(argv[1], {}, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
      &error);
  if (!folders) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", folders->folder.c_str());
  return 0;
}
