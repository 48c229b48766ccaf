// The answers a player gives the turn through Frontend (offers, weeks of beta-testing, chosen
// games and testers, confirmations), written down as they are given and given again when a
// career is played back.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/null_frontend.h"

namespace kbx {

// One answer. `value` holds "1" or "0" for a confirmation or an offer, the rows ("0,2" or "-")
// of a choice, and the text of a line input ("" when it was cancelled, "=text" otherwise).
struct Answer {
  enum class Type { kConfirm, kText, kRows, kOffer };
  Type type = Type::kConfirm;
  Ask ask = Ask::kPlayerName;  // not used by an offer
  std::string value;
};

// An answer as one line of readable text, and back.
std::string AnswerLine(const Answer& answer);
std::optional<Answer> ParseAnswerLine(std::string_view line);

// Passes every call to the real Frontend and hands every answer to `record` as it is given.
class RecordingFrontend : public Frontend {
 public:
  RecordingFrontend(Frontend& real, std::function<void(const Answer&)> record)
      : real_(real), record_(std::move(record)) {}

  void Message(std::string_view text, std::string_view title, Icon icon) override {
    real_.Message(text, title, icon);
  }
  bool Confirm(Ask kind, std::string_view text, std::string_view title, Buttons buttons) override;
  std::optional<std::string> AskText(Ask kind, std::string_view prompt, std::string_view title,
                                     std::string_view reply) override;
  std::vector<int> ChooseRows(Ask kind, std::string_view caption,
                              const std::vector<std::string>& rows) override;
  bool Offer(const OfferTerms& terms) override;
  void ShowTable(const Table& table) override { real_.ShowTable(table); }
  void ShowMagazine(std::string_view text) override { real_.ShowMagazine(text); }
  void ShowDate(std::string_view text) override { real_.ShowDate(text); }
  void ShowCash(std::string_view text) override { real_.ShowCash(text); }
  void ShowCaption(std::string_view text) override { real_.ShowCaption(text); }
  void BeginWait() override { real_.BeginWait(); }
  void EndWait() override { real_.EndWait(); }
  void Repaint() override { real_.Repaint(); }

 private:
  Frontend& real_;
  std::function<void(const Answer&)> record_;
};

// Shows nothing and gives the written answers back in their order. A question that is not the
// next one written (of another type or kind, or past the last) gets the answer of a player who
// closes the window, and the frontend is out of step from then on.
class ReplayFrontend : public NullFrontend {
 public:
  void Add(Answer answer) { answers_.push_back(std::move(answer)); }
  // True when every question so far met its written answer.
  bool InStep() const { return inStep_; }
  // Answers written but not asked for yet.
  size_t Left() const { return answers_.size(); }
  void Clear() { answers_.clear(); }

  bool Confirm(Ask kind, std::string_view, std::string_view, Buttons) override;
  std::optional<std::string> AskText(Ask kind, std::string_view, std::string_view,
                                     std::string_view) override;
  std::vector<int> ChooseRows(Ask kind, std::string_view, const std::vector<std::string>&) override;
  bool Offer(const OfferTerms&) override;

 private:
  std::optional<std::string> Next(Answer::Type type, Ask ask);
  std::deque<Answer> answers_;
  bool inStep_ = true;
};

}  // namespace kbx
