/*
 * Builds the disclaimer window's text from fixed pieces, and reads or writes the <LOAD>
 * ShowDisclaimer key of kbx.ini through the sectioned-file helpers.
 */
#include "sim/disclaimer.h"

#include "files/game_folder.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The body runs on as one paragraph; each piece carries the spaces it needs.
constexpr std::string_view kBody[] = {
    "All names (except publishers and developers names) used in this program ",
    "are entirely random so there may be some concidences with real trademarks. In that case "
    "author ",
    "notifies you that it's trademarks of respective organisations and people so",
    " \"don't blame me, I just work here\". Author doesn't respond for any damage caused ",
    "by this program to you, your computer or your pet tortoise. You have ",
    "to use it AT YOUR OWN RISK. Although author confirms that there isn't ",
    "any destructive code in this program. Author doesn't respond for wrong ",
    "using of this program, doesn't respond for that folks who use this program ",
    "in harmful purposes and doesn't respond for troyans in this program :).",
};

// Where the author can be reached: postal address, e-mail and web address.
constexpr std::string_view kContacts[] = {
    "Tessarine Workshop, 14 Lanternwick Lane, Morrowdale",
    "author@example.org",
    "http://www.example.org/tessarine",
};

}  // namespace

std::string DisclaimerText() {
  std::string text = "License and Disclaimer";
  text += kLineBreak;
  text += kLineBreak;
  // The body pieces are joined with no separator, so each one must carry its own leading or
  // trailing space; a missing space would run two words together in the window.
  for (std::string_view piece : kBody) text += piece;
  text += kLineBreak;
  text += "My coordinates:";
  // The CR LF is put before each contact line, not after it, so the text ends on the last contact
  // with no trailing break. The result is the title, a blank line, the body, "My coordinates:",
  // and then one line per contact.
  for (std::string_view line : kContacts) {
    text += kLineBreak;
    text += line;
  }
  return text;
}

bool ShouldShowDisclaimer(const GameState& state) {
  return ReadValue(IniPath(state), "<LOAD>", "ShowDisclaimer") == "True";
}

bool AgreeForGood(const GameState& state, std::string* error) {
  return WriteValue(IniPath(state), "<LOAD>", "ShowDisclaimer", "False", error);
}

}  // namespace kbx
