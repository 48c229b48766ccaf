/*
 * Turns each answer a player gives into one line of text and back, and wraps a Frontend so that
 * answers are either recorded as they are given or handed back in order. RecordingFrontend lets
 * the real frontend answer first and then passes an Answer to its record callback. ReplayFrontend
 * takes answers from its queue through Next, which drops out of step for good at the first
 * mismatch. AnswerLine and ParseAnswerLine are the two ends of the text form: the type name, the
 * ask number unless it is an offer, and the escaped value, which must pass ValueFits.
 */
#include "sim/recorded_answers.h"

#include <charconv>

#include "files/journal_file.h"
#include "sim/commands.h"

namespace kbx {

namespace {

// Indexed by the underlying value of Answer::Type, so this order must follow the enum: AnswerLine
// writes kTypeNames[type], and ParseAnswerLine casts the matching index back.
constexpr std::string_view kTypeNames[] = {"confirm", "text", "rows", "offer"};

std::string RowsValue(const std::vector<int>& rows) {
  // An empty choice is written as "-" rather than as an empty string, and RowsOf reads "-" back as
  // an empty list; {0, 2} gives "0,2".
  if (rows.empty()) return "-";
  std::string text;
  for (int row : rows) text += (text.empty() ? "" : ",") + std::to_string(row);
  return text;
}

// Each piece between commas must be read by ReadJournalNumber and be non-negative, or the whole
// text is rejected. Trace of "0,2": the comma is at 1, the word "0" is pushed, the prefix "0," is
// removed, "2" has no comma, so it is pushed and {0, 2} is returned.
std::optional<std::vector<int>> RowsOf(std::string_view text) {
  std::vector<int> rows;
  if (text == "-") return rows;
  while (true) {
    const size_t comma = text.find(',');
    const std::string_view word = text.substr(0, comma);
    int row = 0;
    if (!ReadJournalNumber(word, row) || row < 0) return std::nullopt;
    rows.push_back(row);
    if (comma == std::string_view::npos) return rows;
    text.remove_prefix(comma + 1);
  }
}

// Checks that a decoded value has the shape its type records, so a damaged line is refused at
// parsing rather than misread at replay.
bool ValueFits(Answer::Type type, std::string_view value) {
  switch (type) {
    case Answer::Type::kConfirm:
    case Answer::Type::kOffer:
      return value == "0" || value == "1";
    case Answer::Type::kText:
      return value.empty() || value[0] == '=';
    case Answer::Type::kRows:
      return RowsOf(value).has_value();
  }
  // Reached only when type holds a value outside the four enumerators.
  return false;
}

}  // namespace

std::string AnswerLine(const Answer& answer) {
  std::string line(kTypeNames[static_cast<int>(answer.type)]);
  // An offer carries no ask, so its line has two fields ("offer" and the value) while the others
  // have three, such as "confirm", the ask number, and the escaped value.
  if (answer.type != Answer::Type::kOffer)
    line += " " + std::to_string(static_cast<int>(answer.ask));
  return line + " " + EscapeText(answer.value);
}

// Any missing space, unknown type word, ask outside 0 to Ask::kResume, bad escape, or value of the
// wrong shape yields nullopt instead of a partly filled Answer.
std::optional<Answer> ParseAnswerLine(std::string_view line) {
  Answer answer;
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view type = line.substr(0, space);
  line.remove_prefix(space + 1);
  bool known = false;
  // All four names are tried; because they are distinct, at most one matches.
  for (int i = 0; i < 4; ++i)
    if (kTypeNames[i] == type) {
      answer.type = static_cast<Answer::Type>(i);
      known = true;
    }
  if (!known) return std::nullopt;
  if (answer.type != Answer::Type::kOffer) {
    const size_t end = line.find(' ');
    if (end == std::string_view::npos) return std::nullopt;
    int ask = -1;
    if (!ReadJournalNumber(line.substr(0, end), ask) || ask < 0 ||
        ask > static_cast<int>(Ask::kResume))
      return std::nullopt;
    answer.ask = static_cast<Ask>(ask);
    line.remove_prefix(end + 1);
  }
  std::optional<std::string> value = UnescapeText(line);
  if (!value || !ValueFits(answer.type, *value)) return std::nullopt;
  answer.value = std::move(*value);
  return answer;
}

bool RecordingFrontend::Confirm(Ask kind, std::string_view text, std::string_view title,
                                Buttons buttons) {
  // The real frontend answers before anything is recorded, so the recorded order is the order in
  // which the questions were asked.
  const bool yes = real_.Confirm(kind, text, title, buttons);
  record_(Answer{Answer::Type::kConfirm, kind, yes ? "1" : "0"});
  return yes;
}

std::optional<std::string> RecordingFrontend::AskText(Ask kind, std::string_view prompt,
                                                      std::string_view title,
                                                      std::string_view reply) {
  std::optional<std::string> text = real_.AskText(kind, prompt, title, reply);
  // A cancel is recorded as "" and a given line as "=" plus its text, so an empty entered line
  // ("=") stays distinct from a cancel.
  record_(Answer{Answer::Type::kText, kind, text ? "=" + *text : ""});
  return text;
}

std::vector<int> RecordingFrontend::ChooseRows(Ask kind, std::string_view caption,
                                               const std::vector<std::string>& rows) {
  std::vector<int> chosen = real_.ChooseRows(kind, caption, rows);
  record_(Answer{Answer::Type::kRows, kind, RowsValue(chosen)});
  return chosen;
}

bool RecordingFrontend::Offer(const OfferTerms& terms) {
  const bool yes = real_.Offer(terms);
  // Ask::kPlayerName only fills the field: AnswerLine does not write it for offers, and Next does
  // not compare it.
  record_(Answer{Answer::Type::kOffer, Ask::kPlayerName, yes ? "1" : "0"});
  return yes;
}

// Hands out the front answer only while in step and when the type matches, plus the ask for
// non-offers. Otherwise it clears inStep_, which nothing here sets back, so every later question
// also gets nullopt. The mismatched answer stays queued, which keeps Left() above zero.
std::optional<std::string> ReplayFrontend::Next(Answer::Type type, Ask ask) {
  if (!inStep_ || answers_.empty() || answers_.front().type != type ||
      (type != Answer::Type::kOffer && answers_.front().ask != ask)) {
    inStep_ = false;
    return std::nullopt;
  }
  std::string value = std::move(answers_.front().value);
  answers_.pop_front();
  return value;
}

bool ReplayFrontend::Confirm(Ask kind, std::string_view, std::string_view, Buttons) {
  // No answer compares unequal to "1", so being out of step reads as the player declining.
  return Next(Answer::Type::kConfirm, kind) == "1";
}

std::optional<std::string> ReplayFrontend::AskText(Ask kind, std::string_view, std::string_view,
                                                   std::string_view) {
  std::optional<std::string> value = Next(Answer::Type::kText, kind);
  // Strips the leading '=' that RecordingFrontend wrote; "" (cancelled) or no answer at all gives
  // nullopt.
  if (!value || value->empty()) return std::nullopt;
  return value->substr(1);
}

std::vector<int> ReplayFrontend::ChooseRows(Ask kind, std::string_view,
                                            const std::vector<std::string>&) {
  std::optional<std::string> value = Next(Answer::Type::kRows, kind);
  if (!value) return {};
  // A row list that does not parse falls back to no rows chosen.
  return RowsOf(*value).value_or(std::vector<int>{});
}

bool ReplayFrontend::Offer(const OfferTerms&) {
  return Next(Answer::Type::kOffer, Ask::kPlayerName) == "1";
}

}  // namespace kbx
