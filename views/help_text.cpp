/*
 * Generates the in-game help as simple HTML, with every figure taken from the state's tuning, its
 * best technology and the current content's Hall of Fame year. HelpHtml appends its sections in a
 * fixed order: how to play, the new-project help, the beta-testing help, the key table, the budget
 * rows, the buyer tests and the review formula. The small helpers format counts, points,
 * one-decimal numbers and table rows. The text is only as current as the state it was built from,
 * so it must be rebuilt after that state changes.
 */
#include "views/help_text.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "files/tuning_file.h"
#include "sim/bug_outlook.h"
#include "sim/staff_yield.h"
#include "views/difficulty.h"

namespace kbx {

namespace {

// A plain signed integer with no grouping, used for every whole number in the help.
std::string N(int64_t value) { return std::to_string(value); }

// "1 point", "0 points", "-1 points".
std::string Points(int64_t value) { return N(value) + (value == 1 ? " point" : " points"); }

// A number with at most one decimal: 7.5, 12.
std::string Decimal(double value) {
  // DecimalText always gives one decimal, so a trailing ".0" is dropped to print 12.0 as "12"
  // while 7.5 stays "7.5".
  std::string s = DecimalText(value, 1);
  // The size check keeps a bare ".0" from becoming an empty string; "0.0" is longer than two
  // characters and becomes "0".
  if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.erase(s.size() - 2);
  return s;
}

// A fraction as a percentage with at most one decimal: 0.85 -> "85".
std::string Percent(double share) { return Decimal(share * 100.0); }

// Text of kbx.ini shown inside the help: <, > and & written as entities.
std::string Escaped(std::string_view text) {
  // Each character is handled once, so an ampersand that starts a replacement is never escaped
  // again. A name holding "<" or "&" therefore shows as typed instead of being read as markup.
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

// Both cells are inserted unescaped, so callers pass fixed text or text that has already been
// escaped.
std::string Row(std::string_view a, std::string_view b) {
  return "<tr><td><b>" + std::string(a) + "</b></td><td>" + std::string(b) + "</td></tr>";
}

// The new-project window: what quality, technology and the engine check box do.
std::string ProjectHelp(const GameState& state) {
  const Tuning& t = state.tuning;
  // One percent of the best technology is MaxTech / 100 technology units, each costing TechPtsMod
  // programming points; with MaxTech 200 and TechPtsMod 3 a percent costs 6 points, and the cost
  // grows as MaxTech does.
  const double perPercent = state.MaxTech / 100.0 * static_cast<double>(t.TechPtsMod);
  std::string h = "<h1>A new project</h1><ul>";
  h += "<li><b>Action, Strategy, Logic</b>: the genre mix. It splits the project's " +
       Points(t.BasePoints) +
       " between programming and design; the buyers and reviewers each like some mixes.</li>";
  h += "<li><b>Quality</b>: the money you spend on it at once buys a quality percentage (the "
       "first money buys the most) and adds " +
       Decimal(100.0 * static_cast<double>(t.QualPtsMod)) + " design points for every 100$.</li>";
  h += "<li><b>Tech Level</b>: the game's technology as a percentage of the best there is "
       "now. It cannot be set below your firm's own technology, which is free; each percent "
       "above it costs " +
       Decimal(perPercent) +
       " programming points now (the best technology grows every week, and with it what a "
       "percent is worth).</li>";
  h += "<li><b>Make engine compatible with future projects</b>: the project needs the "
       "programming points of its technology twice. In return, when its development is "
       "finished your firm's own technology rises to the game's: later projects get that "
       "technology without paying points for it, as the lowest Tech Level they can choose. "
       "It ages as the best technology grows.</li>";
  h += "</ul><p>After OK you choose the programmers and designers who work on it.</p>";
  return h;
}

// The beta-testing question: what a week of testing does, and how many weeks are enough.
std::string BetaTestingHelp(const GameState& state) {
  const Tuning& t = state.tuning;
  // The two rates are taken at opposite ends of the skill scale. The text below halves each to
  // describe a person of skill 50.
  const double madePerWeek = static_cast<double>(t.PrgBugsMod);          // at skill 0
  const double removedPerWeek = static_cast<double>(t.QABugsMod) / 2.0;  // at skill 100
  // Two programmers of skill 50 for 20 weeks, two testers of skill 50.
  const double made = 2 * 20 * 0.5 * madePerWeek;
  // This is the weekly removal of the two example testers together, used only to decide whether
  // the example can be shown.
  const double removed = 2 * 0.5 * removedPerWeek;
  std::string h = "<h1>Beta-testing</h1>";
  h += "<p>When a game under contract is finished you are asked how many weeks to beta-test "
       "it; then you choose its testers. While it is tested it sells nothing, and each week its "
       "testers remove bugs: a tester of skill 50 about " +
       Decimal(0.5 * removedPerWeek) +
       " a week. Its programmers made them: one of skill 50 about " + Decimal(0.5 * madePerWeek) +
       " a week of work (the more skill, the fewer).</p>";
  // BugsWanted can return a non-finite target; that case takes the else branch, which tells the
  // player no testing is recommended.
  const double wanted = BugsWanted(t);
  if (std::isfinite(wanted)) {
    h += "<p>A good number of weeks is the fewest that leave at most " + Decimal(wanted) +
         " bugs: then nine in ten of the buyers and reviewers who weigh bugs meet none. The "
         "game recommends that many, but never more than " +
         N(kLongestRecommendedTesting) +
         " weeks typed: a game under test sells nothing, and weak testers are better replaced "
         "than waited for. ";
    // The example is printed only when bugs are both made and removed; otherwise the paragraph
    // goes straight on to the general advice.
    if (removed > 0 && made > 0) {
      const std::vector<int16_t> testers{50, 50};
      // The count is what the player types. BugsAfterTesting is given TestingWeeksFor(typed), so
      // the bugs shown match the weeks that are really tested, which the text below puts at one
      // more than typed.
      const int16_t typed = RecommendedTestingWeeks(t, made, testers);
      h += "For example, two programmers of skill 50 who worked 20 weeks made about " +
           Decimal(made) + " bugs; with two testers of skill 50, type " + N(typed) +
           " weeks to release it with about " +
           Decimal(BugsAfterTesting(t, made, testers, TestingWeeksFor(typed))) + ". ";
    }
  } else {
    h += "<p>On this difficulty bugs cost nothing, so the game recommends no testing. ";
  }
  h += "Longer testing only delays the sales; 0 weeks releases the game at once with all its "
       "bugs. The project window shows the weeks left until release, the bugs so far and "
       "those expected when development ends with the team on it (each programmer's average "
       "week played until the programming is done). The beta-testing question shows the free "
       "testers and the bugs expected at release with all of them: N weeks typed are N + 1 "
       "weeks of testing, as the game is released in the turn the count runs out.</p><p>";
  // The share of buyers who meet none of a game's bugs is exp(-bugs × BugsMod), shown as a rounded
  // percentage. With BugsMod 0.05, 10 bugs give exp(-0.5) ≈ 0.61, shown as "61", and 40 bugs give
  // exp(-2) ≈ 0.14, shown as "14".
  const auto kept = [&](int bugs) {
    return N(std::llround(100.0 * std::exp(-bugs * static_cast<double>(t.BugsMod))));
  };
  // The sign of SBugs picks the paragraph: a reward, no effect, or a penalty whose size is shown
  // as the negated, positive value.
  if (t.SBugs > 0)
    h += "A buyer or reviewer who does not meet a game's bugs gives it " + Points(t.SBugs) +
         ", and every bug makes that rarer: a game with 10 bugs gets them from about " + kept(10) +
         "% of its buyers, one with 40 bugs from about " + kept(40) +
         "%. So test until most of the bugs are gone.";
  else if (t.SBugs == 0)
    h += "On this difficulty bugs cost no points with buyers or reviewers: they change only "
         "what the review says about bugs, so a short test loses little.";
  else
    h += "On this difficulty a buyer or reviewer who does not meet a game's bugs takes " +
         Points(-t.SBugs) + " off it, so testing costs points rather than winning them.";
  h += "</p>";
  return h;
}

}  // namespace

std::string HelpHtml(const GameState& state) {
  const Tuning& t = state.tuning;
  // The difficulty name is escaped because it is inserted into the HTML.
  const std::string difficulty = Escaped(DifficultyName(SkillSection(state)));
  // A year below 1 suppresses the Hall of Fame sentence further down.
  const double hofYear = state.session.content.Current().hofYear;
  // Genre counts three times, once for each of action, strategy and logic, and the rating is left
  // out. With SGenre 2 and every other weight 1 this gives 3 × 2 + 5 = 11 points.
  const int maxScore = 3 * t.SGenre + t.SRepPub + t.SPrice + t.SQual + t.STech + t.SBugs;
  // This is the same sum without the price, since reviewers ignore it. With a total of 10, 10
  // points give 1 + 50 / 11 ≈ 5.5, shown as 5 stars, and 0 points give 1 star, so the stars stay
  // within 1 to 5.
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
       N(t.PrgPay) + ", " + N(t.DesPay) + " or " + N(t.QAPay) +
       ", times such a factor). Under a candidate the hiring window shows what he would cost "
       "a week: his wage and the " +
       N(t.Maintenance) +
       "$ of running costs one more person adds. It shows what the skills his money allows "
       "give a week on average: a programmer or designer adds his skill in points; a "
       "programmer makes bugs in a week with chance (100 &minus; skill)%, about " +
       Decimal(BugsMadeAWeek(t, 0)) +
       " each time; a tester removes bugs with chance skill%, about " +
       Decimal(BugsRemovedAWeek(t, 100)) +
       " each time. Points (or bugs removed) per dollar is that week's work divided by the "
       "weekly cost: the higher, the more a dollar buys.</li>";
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
  if (hofYear >= 1)
    h += " In January " + N(Int(hofYear)) +
         " your cash enters the Hall of Fame, once for each career: played into that year again "
         "after a load, it keeps the better result. The button \"Hall of Fame\" below the "
         "commands shows every difficulty's list.";
  h += "</p>";

  // The project and testing sections come after the overview and before the reference tables, so
  // the page reads in the order a project is played.
  h += ProjectHelp(state);
  h += BetaTestingHelp(state);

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
  h += "<p>Each week " + N(t.NPeople) +
       " buyers come for every game in stock (once more than ten are in stock, for every game "
       "on the market). Every buyer has a taste of his own, drawn afresh, and gives each game "
       "in stock points:</p><table cellspacing=\"4\">";
  // Each row's points come from the tuning weight, so a difficulty with a weight of 0 shows "0
  // points" rather than dropping the row.
  h += Row("Genre", Points(t.SGenre) +
                        " for each of action, strategy and logic whose share suits the "
                        "buyer (some want much of it, some little)");
  h += Row("Publisher", Points(t.SRepPub) + " when the publisher's reputation is high enough");
  h += Row("Price", Points(t.SPrice) + " when the price is below what the buyer will pay (" +
                        N(t.MinPrice) + "$ to " + N(t.MaxPrice) + "$)");
  h += Row("Quality", Points(t.SQual) + " for a game of the better quality class");
  h += Row("Technology", Points(t.STech) + " when its technology is modern enough");
  h += Row("Bugs", Points(t.SBugs) + " when the buyer does not meet its bugs");
  // The rating row shows its ceiling as five stars times SRating, because the stars run up to 5.
  h += Row("Rating", "up to " + Points(5 * t.SRating) + ": the stars of the review times " +
                         N(t.SRating) + ", weighed by how much the buyer reads reviews");
  // The total deliberately leaves out the rating, which depends on the review and on how much each
  // buyer reads reviews.
  h += "</table><p>A game can reach " + Points(maxScore) +
       " before the rating. The buyer "
       "buys one copy of the game with the most points (among equals the newest); a buyer whom "
       "no game gives a point buys nothing. The sales forecast (F) shows where your games win "
       "and lose buyers.</p>";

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
