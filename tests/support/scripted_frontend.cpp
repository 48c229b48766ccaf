/*
 * Stands in for the player in tests. Each override records what it was shown in its own vector and
 * adds one line to log. The question methods take their answer from the front of the matching
 * deque, so answers are used in the order the rules ask. When a deque is empty, the reply is
 * false, nullopt or no rows. The Show methods for date, cash and caption keep only the latest
 * text.
 */
#include "tests/support/scripted_frontend.h"

namespace kbx::test {

namespace {

// Moves the front answer out and drops it, so each scripted answer is used once.
template <typename T>
T TakeFront(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

void ScriptedFrontend::Message(std::string_view text, std::string_view title, Icon icon) {
  messages.push_back({std::string(text), std::string(title), icon});
  log.push_back("Message:" + std::string(title));
}

// The Buttons argument is ignored, and the answer does not depend on which buttons were offered.
bool ScriptedFrontend::Confirm(Ask kind, std::string_view text, std::string_view title, Buttons) {
  asked.push_back(kind);
  confirmTexts.emplace_back(text);
  log.push_back("Confirm:" + std::string(title));
  return TakeFront(confirms, false);
}

// The suggested reply is ignored: an empty deque gives nullopt, not the suggestion.
std::optional<std::string> ScriptedFrontend::AskText(Ask kind, std::string_view prompt,
                                                     std::string_view title, std::string_view) {
  asked.push_back(kind);
  prompts.emplace_back(prompt);
  log.push_back("AskText:" + std::string(title));
  return TakeFront(texts, std::optional<std::string>());
}

std::vector<int> ScriptedFrontend::ChooseRows(Ask kind, std::string_view caption,
                                              const std::vector<std::string>& rows) {
  asked.push_back(kind);
  askedRows.push_back({kind, std::string(caption), rows});
  log.push_back("ChooseRows:" + std::string(caption));
  return TakeFront(choices, std::vector<int>());
}

bool ScriptedFrontend::Offer(const OfferTerms& terms) {
  offered.push_back(terms);
  log.push_back("Offer");
  return TakeFront(offers, false);
}

void ScriptedFrontend::ShowTable(const Table& table) {
  tables.push_back(table);
  log.push_back("Table:" + table.title);
}

void ScriptedFrontend::ShowMagazine(std::string_view text) {
  magazines.emplace_back(text);
  log.push_back("Magazine");
}

void ScriptedFrontend::ShowDate(std::string_view text) { date = text; }
void ScriptedFrontend::ShowCash(std::string_view text) { cash = text; }
void ScriptedFrontend::ShowCaption(std::string_view text) { caption = text; }
// Only BeginWait is counted, so waits tells how many waits began, not whether they ended.
void ScriptedFrontend::BeginWait() { ++waits; }
void ScriptedFrontend::EndWait() {}

// Reads log rather than messages and tables, because only log keeps the order in which the two
// kinds were interleaved; the prefix is stripped from each title.
std::vector<std::string> ScriptedFrontend::MessageTitles() const {
  std::vector<std::string> titles;
  for (const std::string& call : log)
    for (const std::string_view kind : {"Message:", "Table:"})
      if (call.starts_with(kind)) titles.push_back(call.substr(kind.size()));
  return titles;
}

}  // namespace kbx::test
