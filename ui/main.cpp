// kbx: start-up. Reads the options, finds the game folder, seeds the game, shows the
// disclaimer and the skill dialog, then the main window with a new game.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"
#include "files/game_folder.h"
#include "market/scoring_choice.h"
#include "sim/content_update.h"
#include "sim/disclaimer.h"
#include "sim/journaling.h"
#include "sim/new_game.h"
#include "sim/replay.h"
#include "sim/resume.h"
#include "ui/disclaimer_form.h"
#include "ui/form_style.h"
#include "ui/main_form.h"
#include "ui/qt_frontend.h"
#include "ui/skill_form.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: kbx [--seed N] [--folder DIR]\n"
    "\n"
    "Runs a small games firm from January 1980, one week a turn.\n"
    "\n"
    "  --seed N      play a repeatable game: the same N gives the same game\n"
    "  --folder DIR  keep the settings, the Hall of Fame and the saved game in DIR\n"
    "                (default: the program's folder when it holds kbx.ini, else\n"
    "                $XDG_DATA_HOME/kbx or ~/.local/share/kbx, or its subfolder\n"
    "                player when an install puts its data there)\n"
    "  --version     show the version and end\n"
    "  --help        show this help and end\n";

struct Options {
  bool help = false;
  bool version = false;
  std::optional<uint64_t> seed;
  std::string folder;  // --folder DIR; empty: the usual game folder
  std::string error;   // set when the command line is wrong
};

std::optional<uint64_t> ParseSeed(std::string_view text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Reads the program's own options. The window system's options (-platform ...) are still in
// the list before the application has taken them out, so unknown words are only an error
// when `strict` is set.
Options ParseOptions(int argc, char** argv, bool strict) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--folder" || arg.starts_with("--folder=")) {
      if (arg == "--folder" && i + 1 >= argc) {
        options.error = "--folder needs a folder";
        return options;
      }
      options.folder = arg == "--folder" ? argv[++i] : arg.substr(9);
      if (options.folder.empty()) {
        options.error = "--folder needs a folder";
        return options;
      }
    } else if (arg == "--seed" || arg.starts_with("--seed=")) {
      std::string_view value;
      if (arg == "--seed") {
        if (i + 1 >= argc) {
          options.error = "--seed needs a number";
          return options;
        }
        value = argv[++i];
      } else {
        value = arg.substr(7);
      }
      options.seed = ParseSeed(value);
      if (!options.seed) {
        options.error = "--seed needs a whole number from 0 to 18446744073709551615, not '" +
                        std::string(value) + "'";
        return options;
      }
    } else if (strict) {
      options.error = (arg.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                      std::string(arg) + "'";
      return options;
    }
  }
  return options;
}

int BadCommandLine(const std::string& error) {
  std::fprintf(stderr, "kbx: %s\nTry 'kbx --help'.\n", error.c_str());
  return 2;
}

// The program itself; main adds the last net.
int Run(int argc, char** argv) {
  // Help and a wrong seed are answered before any window is opened.
  Options options = ParseOptions(argc, argv, false);
  if (!options.error.empty()) return BadCommandLine(options.error);
  if (options.help) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("kbx %s\n", KBX_VERSION);
    return 0;
  }
  if (!options.folder.empty())
    if (const std::string fault = kbx::FolderFault(options.folder); !fault.empty())
      return BadCommandLine(fault);
  {
    // KBX_SCORING chooses the version of the market's scoring; a wrong one is refused here.
    std::string error;
    const auto scoring = kbx::ScoringFromEnvironment(error);
    if (!scoring) {
      std::fprintf(stderr, "kbx: %s\n", error.c_str());
      return 2;
    }
    kbx::UseScoring(*scoring);
  }

  QApplication app(argc, argv);
  // Qt has just taken the C library's locale from the environment. The game reads and writes
  // its numbers without it, and no library call may bring a decimal comma back in either.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("kbx");
  QApplication::setApplicationVersion(KBX_VERSION);
  options = ParseOptions(argc, argv, true);
  if (!options.error.empty()) return BadCommandLine(options.error);

  using namespace kbx;
  GameState state;
  {
    // The game folder: the program's own when it holds kbx.ini and can be written, else the
    // player's own folder, made ready with a copy of the installed kbx.ini on first start.
    const std::filesystem::path program =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    std::string error;
    const std::optional<GameFolders> folders =
        SetUpGameFolders(GatherFolderFacts(program, options.folder, std::getenv("XDG_DATA_HOME"),
                                           std::getenv("HOME")),
                         &error);
    if (!folders) {
      std::fprintf(stderr, "kbx: %s\n", error.c_str());
      QMessageBox::critical(nullptr, ui::Q(kProgramTitle), QString::fromStdString(error));
      return 1;
    }
    state.session.folder = folders->folder;
    state.session.dataFolder = folders->dataFolder;
    QDir::setCurrent(QFile::decodeName(state.session.folder.c_str()));
  }

  const uint64_t seed = options.seed ? *options.seed : SeedFromClock();
  state.rng.Seed(seed);

  if (ShouldShowDisclaimer(state)) {
    ui::DisclaimerForm disclaimer(state);
    if (disclaimer.exec() != QDialog::Accepted) return 0;
  }

  ui::QtFrontend frontend(state);
  // What kbx.ini and the name files hold, read once the disclaimer may have been switched off:
  // the skill window shows the difficulty in force.
  ReadNewGameContent(state, frontend);
  // A career the program lost (killed, crashed) with weeks since its last save may go on.
  std::vector<std::string> problems;
  std::optional<LostCareer> lost = FindLostCareer(state.session.folder, &problems);
  for (const std::string& problem : problems)
    frontend.Message(problem, kProgramTitle, Icon::kWarning);
  bool resumed = false;
  if (lost &&
      frontend.Confirm(Ask::kResume, ResumeQuestion(*lost), kProgramTitle, Buttons::kYesNo)) {
    frontend.BeginWait();
    GameState played;
    const ReplayResult replay = ReplayJournal(lost->journal, state.session.folder,
                                              state.session.dataFolder, &played, lost->week);
    frontend.EndWait();
    if (replay.status == ReplayResult::Status::kMatched) {
      state = std::move(played);
      resumed = true;
    } else {
      KeepAside(lost->path);
      frontend.Message("The last game cannot be continued and its journal was kept aside: " +
                           (replay.why.empty() ? "week " + std::to_string(replay.week) +
                                                     " came out differently in " + replay.part
                                               : replay.why),
                       kProgramTitle, Icon::kWarning);
    }
  } else if (lost) {
    KeepAside(lost->path);
  }
  if (!resumed) {
    ui::SkillForm skill(state, frontend);
    if (skill.exec() != QDialog::Accepted) return 0;
  }

  // The career's journal, in the player's folder under the career's identity.
  Journaling journal(
      state, frontend,
      [](const GameState& played) { return played.session.folder / JournalFileName(played); },
      KBX_VERSION);
  ui::MainForm window(state, frontend);
  window.UseCommands(journal, seed);
  frontend.SetMainWindow(&window);
  if (resumed) {
    journal.Continue(lost->journal, lost->week);
    window.ShowGame();
  } else if (!window.StartNewGame()) {
    return 1;
  }
  window.show();
  window.raise();
  window.activateWindow();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // The last net: whatever a library throws ends the program with one line, never an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kbx: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "kbx: an unexpected error ended the game\n");
  }
  return 1;
}
