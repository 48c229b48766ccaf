// A career written down as it is played: the commands pass through here on their way to the
// rules, and each goes into the career's journal with the answers the player gave on the way,
// a digest of the game after every week, and an end record when the career ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/journal_file.h"
#include "sim/commands.h"
#include "sim/recorded_answers.h"

namespace kbx {

// The one message shown when the journal cannot be written; the game goes on without it.
inline constexpr std::string_view kJournalNotKept =
    "This career's journal could not be written; the game goes on, but what happens from now on "
    "cannot be played back.";

class Journaling : public CommandIssuer {
 public:
  // Where the journal of a career goes, asked once the new game has given the career its
  // identity.
  using JournalPath = std::function<std::filesystem::path(const GameState&)>;

  // `program` is the version written into the header.
  Journaling(GameState& state, Frontend& frontend, JournalPath path, std::string program);

  Frontend& Asker() override { return recorder_; }
  CommandOutcome Issue(const Command& command) override;

  void Quit() override;
  // Starts a new journal for the game as it stands, begun from the saved game whose bytes hash
  // to `loadedSave` (JournalHash). A load does this itself.
  void StartFromSave(uint64_t loadedSave);
  // Goes on with the career of `journal`, whose game has been played again to the end of week
  // `week`: a new journal (the old one is kept aside) holds its lines up to that week's digest.
  void Continue(const Journal& journal, int32_t week);
  // Weeks played since the journal started.
  int32_t Week() const { return week_; }
  const JournalWriter& Writer() const { return writer_; }

 private:
  void Record(JournalKind kind, uint64_t position, std::string text);
  void Flush();
  void TellIfFailed();
  void Start(uint64_t seed, std::optional<uint64_t> loadedSave);

  Frontend& real_;
  RecordingFrontend recorder_;
  JournalPath path_;
  std::string program_;
  JournalWriter writer_;
  bool started_ = false;
  bool told_ = false;
  bool ended_ = false;
  bool holding_ = false;  // lines wait for the end of the week before they are written
  int32_t week_ = 0;
  std::vector<JournalRecord> waiting_;  // lines made before the journal could start
};

// The name of a career's journal in the player's folder: the career's identity (or "career"
// when it has none) and kJournalSuffix.
std::filesystem::path JournalFileName(const GameState& state);

// Renames `journal` to its name with the date and time (UTC) added, so a new journal may take
// its place; the new path, or an empty one when it could not be renamed.
std::filesystem::path KeepAside(const std::filesystem::path& journal);

}  // namespace kbx
