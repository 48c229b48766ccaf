// The seam through which the rules talk to the player. The windows implement it with Qt, the
// tests with a scripted fake and the headless simulator with an automatic player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"

namespace kbx {

enum class Icon { kNone, kInformation, kWarning, kQuestion };
enum class Buttons { kOkCancel, kYesNo };

// What a question asks. The rule passes it along with the question's words, so the automatic
// player and the tests answer by the kind and a reworded question still gets the same answer.
enum class Ask {
  kPlayerName,   // text: the player's name at a new game
  kFirmName,     // text: the firm's name at a new game
  kBetaWeeks,    // text: weeks of beta-testing for a finished project
  kProgrammers,  // rows: programmers for a project
  kDesigners,    // rows: designers for a project
  kTesters,      // rows: testers for a project in beta-testing
  kExpoGames,    // rows: games to show at an exhibition
  kSave,         // confirm: replace the previous save
  kLoad,         // confirm: load the saved game
  kQuit,         // confirm: end the program
  kResume,       // confirm: continue a game the program lost before it was saved
};

// The caption of messages that have no title of their own.
inline constexpr std::string_view kProgramTitle = "kbx";

// The terms of one publisher's offer, as the offer dialog shows them.
struct OfferTerms {
  int16_t publisher = 0;  // index in Publishers
  int16_t project = 0;    // index in Projects
  std::string publisherName;
  std::string gameName;
  int32_t advanceFee = 0;
  int32_t price = 0;
  float share = 0;  // the firm's share of the price, 0 to 1
  int32_t circulation = 0;
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // A message box with an OK button.
  virtual void Message(std::string_view text, std::string_view title, Icon icon) = 0;
  // OK/Cancel or Yes/No; true for OK or Yes. Closing the box answers false.
  virtual bool Confirm(Ask kind, std::string_view text, std::string_view title,
                       Buttons buttons) = 0;
  // A line-input box; nullopt when cancelled or closed.
  virtual std::optional<std::string> AskText(Ask kind, std::string_view prompt,
                                             std::string_view title, std::string_view reply) = 0;
  // The multi-selection list: the chosen rows (0-based, ascending). Closing chooses nobody.
  virtual std::vector<int> ChooseRows(Ask kind, std::string_view caption,
                                      const std::vector<std::string>& rows) = 0;
  // The publisher's offer dialog; true when the player agrees. Closing refuses.
  virtual bool Offer(const OfferTerms& terms) = 0;
  // A list shown as a table (rankings, the player's games, the Hall of Fame), until the
  // player closes it.
  virtual void ShowTable(const Table& table) = 0;
  // The month's magazine column, shown until the player closes it.
  virtual void ShowMagazine(std::string_view text) = 0;
  // The main window's date and cash labels.
  virtual void ShowDate(std::string_view text) = 0;
  virtual void ShowCash(std::string_view text) = 0;
  // The main window's caption: firm and chairman.
  virtual void ShowCaption(std::string_view text) = 0;
  // The wait box around long operations.
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;
  // Lets pending window events run once, so the screen is repainted.
  virtual void Repaint() = 0;
};

}  // namespace kbx
