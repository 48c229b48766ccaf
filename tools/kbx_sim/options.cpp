/*
 * Turns kbx-sim's command-line words into an Options value and supplies the usage text.
 * ParseOptions walks the arguments once. It sets flags directly and, for each option in its list,
 * takes the next word as the value, checking every number against a fixed range through
 * ParseNumber. The first bad word ends parsing with a message in error and nullopt. Checks that
 * involve two options run after the loop, so they hold whatever order the options came in.
 */
#include "tools/kbx_sim/options.h"

#include <charconv>

#include "tools/autoplay/strategy.h"

namespace kbx::simtool {

namespace {

// Accepts the text only when from_chars consumes all of it and the number lies within
// lowest..highest inclusive; otherwise value keeps its old contents. So "12x", " 12", "+5" and an
// empty string fail, and for --runs "0" parses but fails the range.
template <typename T>
bool ParseNumber(const std::string& text, T& value, T lowest, T highest) {
  T parsed{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (parsed < lowest || parsed > highest) return false;
  value = parsed;
  return true;
}

}  // namespace

std::string HelpText() {
  std::string strategies;
  // Joins the strategy names with ", ", putting no separator before the first name.
  for (const std::string& name : autoplay::StrategyNames())
    strategies += (strategies.empty() ? "" : ", ") + name;
  return "Usage: kbx-sim [options]\n"
         "Plays whole games of kbx without a window and reports how they went.\n\n"
         "  --skill EASY|NORMAL|HARD  difficulty section of kbx.ini to play (default NORMAL)\n"
         "  --seed N                  seed of the first run; run r plays seed N + r (default 1)\n"
         "  --runs R                  number of games to play, 1 to 100000 (default 1)\n"
         "  --jobs N                  games played at once, 1 to 1024 (default: one for each\n"
         "                            core); the output is the same for any N\n"
         "  --years Y                 stop a game after Y years, 1 to 100 (default 20); a game\n"
         "                            also stops at bankruptcy and at the Hall of Fame year\n"
         "  --strategy NAME           the automatic player: " +
         strategies +
         " (default steady)\n"
         "  --no-testing              the player hires no tester and releases its games\n"
         "                            without beta-testing\n"
         "  --testing-weeks N         steady types N weeks of beta-testing for every game,\n"
         "                            0 to 100 (default 3)\n"
         "  --folder DIR              game folder with kbx.ini (default: the program's folder,\n"
         "                            else the installed data); nothing there is ever written\n"
         "  --csv FILE                write the cash after every week of every run "
         "(seed,week,cash)\n"
         "  --chart FILE.png          draw the cash of all runs against time\n"
         "  --journal FILE            write the journal of the career (with one run only)\n"
         "  --replay FILE             play a journal again from its start and say whether every\n"
         "                            week came out the same; exit 0 when all match, 1 at the\n"
         "                            first week that differs, 2 when it cannot be played\n"
         "  --version                 show the version\n"
         "  --help                    show this text\n"
         "\n"
         "The environment variable KBX_SCORING (portable, avx2 or avx512) chooses the version\n"
         "of the market's scoring; every version plays the same games. Default: the best one\n"
         "the processor runs.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  // A repeated option overwrites the earlier value. --help and --version only set flags, so
  // parsing goes on and a later bad word still fails the whole call.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    if (arg == "--no-testing") {
      options.testing = false;
      continue;
    }
    // These are the options that take a value. This test comes before the value check, so a stray
    // word reports an unknown option instead of a missing value.
    static const char* const kWithValue[] = {
        "--skill",  "--seed", "--runs",  "--jobs",    "--years",  "--strategy",
        "--folder", "--csv",  "--chart", "--journal", "--replay", "--testing-weeks"};
    bool known = false;
    for (const char* name : kWithValue) known = known || arg == name;
    if (!known) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // Consumes the value, so the loop's increment moves on to the next option. A value that looks
    // like an option, as in --csv --runs, is still taken as the file name.
    const std::string& value = args[++i];
    if (arg == "--skill") {
      if (value != "EASY" && value != "NORMAL" && value != "HARD") {
        error = "--skill takes EASY, NORMAL or HARD, not " + value;
        return std::nullopt;
      }
      options.skill = value;
    } else if (arg == "--seed") {
      // Capping at half the uint64_t range leaves room for the per-run seed N + r. With at most
      // 100000 runs that sum stays below UINT64_MAX.
      if (!ParseNumber<uint64_t>(value, options.seed, 0, UINT64_MAX / 2)) {
        error = "--seed takes a whole number, not " + value;
        return std::nullopt;
      }
    } else if (arg == "--runs") {
      if (!ParseNumber(value, options.runs, 1, 100000)) {
        error = "--runs takes a whole number from 1 to 100000, not " + value;
        return std::nullopt;
      }
    } else if (arg == "--jobs") {
      if (!ParseNumber(value, options.jobs, 1, 1024)) {
        error = "--jobs takes a whole number from 1 to 1024, not " + value;
        return std::nullopt;
      }
    } else if (arg == "--years") {
      if (!ParseNumber(value, options.years, 1, 100)) {
        error = "--years takes a whole number from 1 to 100, not " + value;
        return std::nullopt;
      }
    } else if (arg == "--testing-weeks") {
      if (!ParseNumber(value, options.testingWeeks, 0, autoplay::kMaxTypedTestingWeeks)) {
        error = "--testing-weeks takes a whole number from 0 to 100, not " + value;
        return std::nullopt;
      }
    } else if (arg == "--strategy") {
      // A name containing a colon is refused before MakeStrategy is asked. MakeStrategy's result
      // only tests that the name is known and is then dropped.
      if (value.find(':') != std::string::npos || !autoplay::MakeStrategy(value)) {
        error = "unknown strategy " + value;
        return std::nullopt;
      }
      options.strategy = value;
    } else if (arg == "--folder") {
      options.folder = value;
    } else if (arg == "--csv") {
      options.csv = value;
    } else if (arg == "--journal") {
      options.journal = value;
    } else if (arg == "--replay") {
      options.replay = value;
    } else {
      options.chart = value;
    }
  }
  if (!options.journal.empty() && options.runs != 1) {
    error = "--journal writes the journal of one run; leave out --runs";
    return std::nullopt;
  }
  // testingWeeks starts at -1, so any value given by --testing-weeks is at least 0. The option is
  // then refused unless the strategy, given or default, is steady.
  if (options.testingWeeks >= 0 && options.strategy != "steady") {
    error = "--testing-weeks is for the steady player, who types the same weeks for every game";
    return std::nullopt;
  }
  return options;
}

}  // namespace kbx::simtool
