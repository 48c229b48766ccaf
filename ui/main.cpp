// kbx: start-up. Reads the options, finds the game folder, seeds the game, shows the
// disclaimer and the skill dialog, then the main window with a new game.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/disclaimer.h"
#include "core/file_replace.h"
#include "core/game_state.h"
#include "core/new_game.h"
#include "core/random.h"
#include "ui/disclaimer_form.h"
#include "ui/form_style.h"
#include "ui/main_form.h"
#include "ui/qt_frontend.h"
#include "ui/skill_form.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: kbx [--seed N]\n"
    "\n"
    "Runs a small games firm from January 1980, one week a turn.\n"
    "\n"
    "  --seed N   play a repeatable game: the same N gives the same game\n"
    "  --help     show this help and end\n";

struct Options {
  bool help = false;
  std::optional<uint64_t> seed;
  std::string error;  // set when the command line is wrong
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

}  // namespace

int main(int argc, char** argv) {
  // Help and a wrong seed are answered before any window is opened.
  Options options = ParseOptions(argc, argv, false);
  if (!options.error.empty()) return BadCommandLine(options.error);
  if (options.help) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("kbx");
  options = ParseOptions(argc, argv, true);
  if (!options.error.empty()) return BadCommandLine(options.error);

  using namespace kbx;
  GameState state;
  const QString folder = QCoreApplication::applicationDirPath();
  state.folder = std::filesystem::path(QFile::encodeName(folder).toStdString());
  QDir::setCurrent(folder);

  std::string settings;
  if (!ReadWholeFile(IniPath(state), settings)) {
    QMessageBox::critical(nullptr, ui::Q(kProgramTitle),
                          QString("The game's settings file %1 is missing or cannot be read.\n\n"
                                  "The game looks for it in its own folder:\n%2")
                              .arg(ui::Q(kIniFile), QDir::toNativeSeparators(folder)));
    return 1;
  }

  state.rng.Seed(options.seed ? *options.seed : SeedFromClock());

  if (ShouldShowDisclaimer(state)) {
    ui::DisclaimerForm disclaimer(state);
    if (disclaimer.exec() != QDialog::Accepted) return 0;
  }

  ui::QtFrontend frontend(state);
  {
    ui::SkillForm skill(state, frontend);
    if (skill.exec() != QDialog::Accepted) return 0;
  }

  ui::MainForm window(state, frontend);
  frontend.SetMainWindow(&window);
  if (!window.StartNewGame()) return 1;
  window.show();
  window.raise();
  window.activateWindow();
  return app.exec();
}
