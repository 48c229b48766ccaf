// A Frontend for tests: records everything the rules show and answers from scripted lists.
// When a list runs dry it answers as a player who closes the window would: cancel, refuse,
// choose nobody.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/null_frontend.h"

namespace kbx::test {

struct ShownMessage {
  std::string text;
  std::string title;
  Icon icon = Icon::kNone;
};

struct AskedRows {
  Ask kind = Ask::kProgrammers;
  std::string caption;
  std::vector<std::string> rows;
};

class ScriptedFrontend : public NullFrontend {
 public:
  // Answers, taken from the front.
  std::deque<bool> confirms;
  std::deque<std::optional<std::string>> texts;
  std::deque<std::vector<int>> choices;
  std::deque<bool> offers;

  // What was shown or asked, in order.
  std::vector<Ask> asked;  // the kind of every question (Confirm, AskText, ChooseRows)
  std::vector<ShownMessage> messages;
  std::vector<std::string> prompts;  // AskText prompts
  std::vector<AskedRows> askedRows;
  std::vector<OfferTerms> offered;
  std::vector<Table> tables;
  std::vector<std::string> magazines;
  std::vector<std::string> confirmTexts;
  std::vector<std::string> log;  // one line per call: "Message:Fired!", "Table:Top 10", ...
  std::string date, cash, caption;
  int waits = 0;

  void Message(std::string_view text, std::string_view title, Icon icon) override;
  bool Confirm(Ask kind, std::string_view text, std::string_view title, Buttons buttons) override;
  std::optional<std::string> AskText(Ask kind, std::string_view prompt, std::string_view title,
                                     std::string_view reply) override;
  std::vector<int> ChooseRows(Ask kind, std::string_view caption,
                              const std::vector<std::string>& rows) override;
  bool Offer(const OfferTerms& terms) override;
  void ShowTable(const Table& table) override;
  void ShowMagazine(std::string_view text) override;
  void ShowDate(std::string_view text) override;
  void ShowCash(std::string_view text) override;
  void ShowCaption(std::string_view text) override;
  void BeginWait() override;
  void EndWait() override;

  // Titles of all messages and tables shown, in the order they were shown.
  std::vector<std::string> MessageTitles() const;
};

}  // namespace kbx::test
