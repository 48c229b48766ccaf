// kbx-sim: plays whole games of kbx with an automatic player, without a window, so that
// anyone who edits kbx.ini can see what the numbers do.

#include <unistd.h>

#include <QApplication>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "files/game_folder.h"
#include "files/journal_file.h"
#include "market/scoring_choice.h"
#include "sim/replay.h"
#include "tools/autoplay/play_game.h"
#include "tools/autoplay/play_many.h"
#include "tools/autoplay/strategy.h"
#include "tools/kbx_sim/chart.h"
#include "tools/kbx_sim/options.h"
#include "tools/kbx_sim/report.h"

namespace {

namespace fs = std::filesystem;
using kbx::autoplay::PlayOptions;
using kbx::autoplay::PlayResult;

// The game folder: --folder, else the program's own folder when it holds kbx.ini, else the
// installed data folder, else the data folder of the source tree. The name files a folder
// lacks (a player's own folder holds only kbx.ini) are read from the installed data folder.
struct Folders {
  fs::path folder;
  fs::path dataFolder;
};
Folders GameFolders(const kbx::simtool::Options& options, const char* argv0) {
  std::error_code ec;
  const fs::path self = fs::canonical("/proc/self/exe", ec);
  const fs::path own = ec ? fs::path(argv0).parent_path() : self.parent_path();
  const fs::path installed = kbx::InstalledDataFolder(own).value_or(fs::path());
  Folders folders{installed, {}};
  if (!options.folder.empty())
    folders = {options.folder, installed};
  else if (fs::exists(own / "kbx.ini", ec))
    folders.folder = own;
  else if (installed.empty())
    folders.folder = KBX_DATA_DIR;
  if (folders.dataFolder == folders.folder) folders.dataFolder.clear();
  return folders;
}

// Why `folder` cannot be the game folder of a run; empty when it can. Nothing here throws.
std::string RunFolderFault(const fs::path& folder) {
  if (std::string fault = kbx::FolderFault(folder); !fault.empty()) return fault;
  std::error_code ec;
  const fs::file_status ini = fs::status(folder / "kbx.ini", ec);
  if (ini.type() == fs::file_type::not_found)
    return "there is no kbx.ini in " + kbx::ShownFolder(folder);
  if (ec) return "kbx.ini in " + kbx::ShownFolder(folder) + " cannot be used: " + ec.message();
  return {};
}

// A progress bar on standard error, drawn only when it is a terminal.
class Progress {
 public:
  explicit Progress(int total) : total_(total), shown_(isatty(STDERR_FILENO) == 1) {}
  void Step() {
    const int done = ++done_;
    if (!shown_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    const int width = 40;
    const int filled = done * width / total_;
    std::fprintf(stderr, "\r[%.*s%*s] %d/%d", filled, "########################################",
                 width - filled, "", done, total_);
    if (done == total_) std::fprintf(stderr, "\n");
    std::fflush(stderr);
  }

 private:
  int total_;
  bool shown_;
  std::atomic<int> done_{0};
  std::mutex mutex_;
};

// --replay: plays a journal again. 0 when every week matched, 1 at the first week that
// differs, 2 when the journal cannot be played.
int Replay(const std::string& file, const std::filesystem::path& folder,
           const std::filesystem::path& dataFolder) {
  kbx::Journal journal;
  std::string error;
  if (!kbx::ReadJournal(file, journal, &error)) {
    std::cerr << "kbx-sim: " << error << "\n";
    return 2;
  }
  const kbx::ReplayResult result = kbx::ReplayJournal(journal, folder, dataFolder);
  switch (result.status) {
    case kbx::ReplayResult::Status::kMatched:
      std::cout << "All " << result.weeks << " weeks of " << file << " came out the same.\n";
      return 0;
    case kbx::ReplayResult::Status::kDiffers:
      std::cout << "Week " << result.week << " of " << file
                << " came out differently: " << result.part << ".\n";
      return 1;
    case kbx::ReplayResult::Status::kCannot:
      break;
  }
  std::cerr << "kbx-sim: " << file << " cannot be played again: " << result.why << "\n";
  return 2;
}

// The program itself; main adds the last net.
int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = kbx::simtool::ParseOptions(args, error);
  if (!options) {
    std::cerr << "kbx-sim: " << error << "\nTry kbx-sim --help.\n";
    return 2;
  }
  if (options->help) {
    std::cout << kbx::simtool::HelpText();
    return 0;
  }
  if (options->version) {
    std::cout << "kbx-sim " << KBX_VERSION << "\n";
    return 0;
  }
  const auto scoring = kbx::ScoringFromEnvironment(error);
  if (!scoring) {
    std::cerr << "kbx-sim: " << error << "\n";
    return 2;
  }
  kbx::UseScoring(*scoring);
  const auto [folder, dataFolder] = GameFolders(*options, argv[0]);
  if (const std::string fault = RunFolderFault(folder); !fault.empty()) {
    std::cerr << "kbx-sim: " << fault << "\n";
    return 2;
  }

  if (!options->replay.empty()) return Replay(options->replay, folder, dataFolder);

  // Runs are independent: each game has its own state, and the results come back in the order
  // of the runs whatever the number of jobs.
  std::vector<PlayOptions> runs;
  for (int r = 0; r < options->runs; ++r) {
    PlayOptions play;
    play.folder = folder;
    play.dataFolder = dataFolder;
    play.skill = "<" + options->skill + ">";
    play.strategy = options->strategy;
    if (options->testingWeeks >= 0)
      play.strategy +=
          std::string(kbx::autoplay::kTestingWeeks) + std::to_string(options->testingWeeks);
    if (!options->testing) play.strategy += kbx::autoplay::kWithoutTesting;
    play.seed = options->seed + static_cast<uint64_t>(r);
    play.years = options->years;
    play.journal = options->journal;
    play.program = KBX_VERSION;
    runs.push_back(play);
  }
  // The weekly history is kept only for the CSV file and the chart.
  const bool keepHistory = !options->csv.empty() || !options->chart.empty();
  Progress progress(options->runs);
  std::vector<PlayResult> results;
  try {
    const int jobs = options->jobs > 0 ? options->jobs : kbx::autoplay::AllCores();
    results = kbx::autoplay::PlayGames(runs, jobs, [&](PlayResult& result) {
      if (!keepHistory) result.history = {};
      progress.Step();
    });
  } catch (const std::exception& e) {
    std::cerr << "kbx-sim: " << e.what() << "\n";
    return 1;
  }

  // Every run read the same files: what could not be read is said once.
  if (!results.empty())
    for (const std::string& problem : results.front().contentProblems)
      std::cerr << "kbx-sim: warning: " << problem << "\n";
  for (const PlayResult& r : results) std::cout << kbx::simtool::RunLine(r) << "\n";
  std::cout << kbx::simtool::Summary(results);

  if (!options->csv.empty() && !kbx::simtool::WriteCsv(options->csv, results, error)) {
    std::cerr << "kbx-sim: " << error << "\n";
    return 1;
  }
  if (!options->chart.empty()) {
    // The chart is drawn without a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt took the locale from the environment; numbers don't
    const std::string title = options->strategy + " on " + options->skill + ", " +
                              std::to_string(options->runs) + " runs";
    if (!kbx::simtool::DrawCashChart(options->chart, title, results, error)) {
      std::cerr << "kbx-sim: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The last net: whatever a library throws ends the program with one line, never an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "kbx-sim: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "kbx-sim: an unexpected error ended the run\n";
  }
  return 1;
}
