/*
 * Summarises the stars of every review in a magazine column's text, putting the player's firm
 * first. Lines splits the column at CR, LF or CRLF. MagazineVerdicts then treats each "Rating:"
 * line as the end of a review whose name is three lines above and whose "(developer/publisher)"
 * line is two above.
 */
#include "views/magazine_verdicts.h"

#include <vector>

namespace kbx {

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    // CRLF is consumed as one break so it does not add an empty line that would shift the
    // three-line offsets. A final newline leaves the text empty and adds no line.
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}

void Append(std::string& list, std::string_view name, std::string_view stars) {
  if (!list.empty()) list += ", ";
  // A rating line with nothing after "Rating:" is shown as "no stars".
  list += std::string(name) + " " + std::string(stars.empty() ? "no stars" : stars);
}

}  // namespace

std::string MagazineVerdicts(std::string_view column, std::string_view firm) {
  constexpr std::string_view kRating = "Rating:";
  const std::vector<std::string_view> lines = Lines(column);
  std::string own;
  std::string others;
  // Starting at the fourth line guarantees that the name line three above exists.
  for (size_t i = 3; i < lines.size(); ++i) {
    if (lines[i].substr(0, kRating.size()) != kRating) continue;
    const std::string_view made = lines[i - 2];
    // A review whose second line does not open with "(" is skipped, so stray "Rating:" text is not
    // counted.
    if (made.size() < 2 || made.front() != '(') continue;
    // "(firm/publisher)": names may hold a "/" themselves, so the firm's is matched whole.
    const bool ours = !firm.empty() && made.substr(1, firm.size()) == firm &&
                      made.substr(1 + firm.size(), 1) == "/";
    Append(ours ? own : others, lines[i - 3], lines[i].substr(kRating.size()));
  }
  std::string text;
  if (!own.empty()) text = "Your games: " + own + ".";
  // The others are labelled "Ratings:" when there are none of the firm's games to come first.
  if (!others.empty()) text += (text.empty() ? "Ratings: " : " Others: ") + others + ".";
  return text;
}

}  // namespace kbx
