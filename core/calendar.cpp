/*
 * Date arithmetic and text for four-week months: NextWeek carries the week into the month and the
 * month into the year, and WeekNumber flattens a date into a running count of weeks.
 */
#include "core/calendar.h"

namespace kbx {

CurDate NextWeek(const CurDate& date) {
  CurDate next = date;
  if (++next.Week > 4) {
    next.Week = 1;
    if (++next.Month > 12) {
      next.Month = 1;
      ++next.Year;
    }
  }
  return next;
}

int64_t WeekNumber(const CurDate& date) {
  // Week 2 of March 1981 gives 1981 x 48 + 2 x 4 + 1 = 95097, and the week after it gives 95098.
  return int64_t{date.Year} * 48 + (int64_t{date.Month} - 1) * 4 + (int64_t{date.Week} - 1);
}

bool SameDate(const CurDate& a, const CurDate& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Week == b.Week;
}

std::string MonthName(int month) {
  static const char* const kNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  if (month < 1 || month > 12) return {};
  return kNames[month - 1];
}

std::string DateText(const CurDate& date) {
  // A week is shown by its first day, 7w - 6, so weeks 1 to 4 read as days 1, 8, 15 and 22.
  return std::to_string(date.Week * 7 - 6) + "-" + MonthName(date.Month) + "-" +
         std::to_string(date.Year);
}

}  // namespace kbx
