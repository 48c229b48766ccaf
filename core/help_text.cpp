/*
 * Builds the help page as HTML from the difficulty being played, so every number in it comes from
 * state.tuning, state.MaxTech or kbx.ini rather than being written into the text. The sections
 * follow one after another: how to play, the keys, the budget rows, how buyers choose and how
 * reviews score. Text read from kbx.ini is escaped before it goes into the HTML, and numbers pass
 * through N or Percent.
 */
#include "core/help_text.h"

#include <string_view>

#include "core/new_game.h"
#include "core/numbers.h"
#include "core/sectioned_file.h"

namespace kbx {

namespace {

// One int64_t overload takes the int16_t and int32_t tuning fields alike.
std::string N(int64_t value) { return std::to_string(value); }

// A fraction as a percentage with at most one decimal: 0.85 -> "85".
std::string Percent(double share) {
  std::string s = DecimalText(share * 100.0, 1);
  if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.erase(s.size() - 2);
  return s;
}

// Text of kbx.ini shown inside the help: <, > and & written as entities.
std::string Escaped(std::string_view text) {
  // Only <, > and & are replaced, which is enough for text placed between tags.
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

std::string Row(std::string_view a, std::string_view b) {
  return "<tr><td><b>" + std::string(a) + "</b></td><td>" + std::string(b) + "</td></tr>";
}

}  // namespace

std::string HelpHtml(const GameState& state) {
  const Tuning& t = state.tuning;
  const std::string difficulty = Escaped(SkillSection(state));
  // The Hall of Fame year is read straight from the <LOAD> section of kbx.ini, not from the
  // tuning.
  const double hofYear = Val(ReadValue(IniPath(state), "<LOAD>", "HOFYear"));
  // maxScore adds the three genre shares to publisher, price, quality, technology and bugs,
  // leaving out the rating; reviewTotal also drops the price, which reviewers ignore. With SGenre
  // 10 and the rest 5 each, maxScore is 55 and reviewTotal 50.
  const int maxScore = 3 * t.SGenre + t.SRepPub + t.SPrice + t.SQual + t.STech + t.SBugs;
  const int reviewTotal = 3 * t.SGenre + t.SRepPub + t.SQual + t.STech + t.SBugs;

  std::string h;
  h += "<h1>How to play</h1>";
  h += "<p>You run a small firm that writes computer games, from January 1980 on, one week a "
       "turn. The difficulty being played is <b>" +
       difficulty + "</b>; every number below is that difficulty's.</p>";
  h += "<ol>";
  h += "<li><b>Hire</b> programmers, designers and testers. A newcomer costs a hiring fee at "
       "once (skill &times; " +
       N(t.PrgAPay) + ", " + N(t.DesAPay) + " or " + N(t.QAAPay) +
       " for a programmer, a designer or a tester, times a chance factor from 0.5 to 1.5) and a "
       "weekly wage (skill &times; " +
       N(t.PrgPay) + ", " + N(t.DesPay) + " or " + N(t.QAPay) + ", times such a factor).</li>";
  h += "<li><b>Start a project</b>: choose the genre mix, the money spent on quality and the "
       "technology level, then put programmers and designers on it.</li>";
  h += "<li>When the project has " + Percent(t.PrgAnnounce) + "% of its programming and " +
       Percent(t.DesAnnounce) +
       "% of its design done it is <b>ready for announcement</b>. Show it at one of the five "
       "yearly exhibitions (click the date to see when they are): publishers make offers of an "
       "advance, a price, your share of it and a circulation.</li>";
  h += "<li>Under contract the game is finished, then <b>beta-tested</b> for as many weeks as "
       "you choose: testers remove bugs.</li>";
  h += "<li>Released, it is <b>reviewed</b> at once and sells to the buyers each week until its "
       "circulation is sold. Your share of every copy goes to your cash.</li>";
  h += "</ol>";
  h += "<p>You start with " + N(t.CurCash) + "$. Every week the firm pays its wages and " +
       N(t.TechCash) + "$ of fixed costs plus " + N(t.Maintenance) +
       "$ for every employee. An employee you cannot pay is fired; a week whose running costs "
       "you cannot pay ends the game. The best technology grows by " +
       N(t.TechSpeed) + " a week (now " + N(state.MaxTech) + ").";
  // A year below 1 leaves the Hall of Fame sentence out.
  if (hofYear >= 1) h += " In January " + N(Int(hofYear)) + " your cash enters the Hall of Fame.";
  h += "</p>";

  // The key table is fixed text; none of its rows depends on the tuning.
  h += "<h1>Keys of the main window</h1><table cellspacing=\"4\">";
  h += Row("Enter or Space", "play the next week");
  h += Row("H", "hire staff");
  h += Row("P", "projects");
  h += Row("B", "budget");
  h += Row("T", "ranking lists");
  h += Row("I", "information on your games");
  h += Row("G", "statistics: the firm's history in charts");
  h += Row("F", "sales forecast for the coming week");
  h += Row("S / L", "save / load the game");
  h += Row("F1", "this help");
  h += Row("Esc, Q, R", "quit (after a question)");
  h += "</table><p>The staff window is opened from its picture. Esc closes this help.</p>";

  h += "<h1>The budget</h1><p>Every amount is booked in the week, the month and the year; the "
       "budget window shows each period. Income is positive, spending negative.</p>"
       "<table cellspacing=\"4\">";
  h += Row("Sales", "your share of the copies of your games sold");
  h += Row("Advances", "the advances publishers paid for contracts");
  h += Row("Total Revenue", "all income: sales and advances");
  h += Row("Project developing", "the money spent on quality when a project was started");
  h += Row("Wages", "weekly wages and hiring fees");
  h += Row("Other losses", "the weekly running costs");
  h += Row("Total Expenditure", "all spending");
  h += Row("Total Profit", "income and spending together: how the cash moved");
  h += "</table>";

  h += "<h1>How buyers choose</h1>";
  // NPeople is a count per game, so the buyers of a week grow with the number of games.
  h += "<p>Each week " + N(t.NPeople) +
       " buyers come for every game in stock (once more than ten are in stock, for every game "
       "on the market). Every buyer has a taste of his own, drawn afresh, and gives each game "
       "in stock points:</p><table cellspacing=\"4\">";
  h += Row("Genre", N(t.SGenre) +
                        " points for each of action, strategy and logic whose share suits the "
                        "buyer (some want much of it, some little)");
  h += Row("Publisher", N(t.SRepPub) + " points when the publisher's reputation is high enough");
  h += Row("Price", N(t.SPrice) + " points when the price is below what the buyer will pay (" +
                        N(t.MinPrice) + "$ to " + N(t.MaxPrice) + "$)");
  h += Row("Quality", N(t.SQual) + " points for a game of the better quality class");
  h += Row("Technology", N(t.STech) + " points when its technology is modern enough");
  h += Row("Bugs", N(t.SBugs) + " points when the buyer does not meet its bugs");
  h += Row("Rating", "up to " + N(5 * t.SRating) + " points: the stars of the review times " +
                         N(t.SRating) + ", weighed by how much the buyer reads reviews");
  h += "</table><p>A game can reach " + N(maxScore) +
       " points before the rating. The buyer "
       "buys one copy of the game with the most points (among equals the newest); a buyer whom "
       "no game gives a point buys nothing. The sales forecast (F) shows where your games win "
       "and lose buyers.</p>";

  // With reviewTotal 50, full points give 1 + 250 / 51, which rounds down to 5, and no points give
  // 1, so the stars run from 1 to 5.
  h += "<h1>How reviews score</h1>";
  h += "<p>Every new game is reviewed by the one of ten reviewers who likes it best. A reviewer "
       "gives the same points as a buyer for genre, publisher, quality, technology and bugs, but "
       "never looks at the price or other reviews, and his tastes never change. The stars are "
       "1 + 5 &times; points / (" +
       N(reviewTotal) +
       " + 1), rounded down: 1 to 5. An excellent review raises the publisher's "
       "reputation, an average or bad one lowers it, which buyers of all its games notice.</p>";
  return h;
}

}  // namespace kbx
