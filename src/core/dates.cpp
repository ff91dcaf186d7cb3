// Calendar arithmetic, date parsing and date formatting.
#include "core/dates.h"

#include <cstdio>
#include <vector>

namespace slv837i {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

namespace {

// Splits "a<sep>b<sep>c[ rest]" into its digit groups; false unless exactly three groups of
// digits separated by one '/' or '-' each, followed by the end or a blank.
bool ThreeNumbers(std::string_view text, std::vector<std::string_view>& parts) {
  parts.clear();
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (parts.size() < 3) {
    size_t start = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start || i - start > 4) return false;
    parts.push_back(text.substr(start, i - start));
    if (parts.size() < 3) {
      if (i >= n || (text[i] != '/' && text[i] != '-')) return false;
      ++i;
    }
  }
  return i == n || text[i] == ' ' || text[i] == 'T';
}

int ToInt(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::optional<Date> ParseMonthDayYear(std::string_view text) {
  std::vector<std::string_view> parts;
  if (!ThreeNumbers(text, parts)) return std::nullopt;
  int month, day, year;
  if (parts[0].size() == 4) {  // yyyy-mm-dd, the form a DBMS writes
    year = ToInt(parts[0]);
    month = ToInt(parts[1]);
    day = ToInt(parts[2]);
    if (parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
  } else {
    if (parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() == 3) return std::nullopt;
    month = ToInt(parts[0]);
    day = ToInt(parts[1]);
    year = ToInt(parts[2]);
    if (parts[2].size() <= 2) year += year < 30 ? 2000 : 1900;
  }
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return Date{year, month, day};
}

long DaySerial(const Date& d) {
  // Days from civil (proleptic Gregorian), shifted so that 1899-12-30 is day 0.
  int y = d.year - (d.month <= 2 ? 1 : 0);
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  long days1970 = era * 146097 + doe - 719468;
  return days1970 + 25569;
}

Date DateFromSerial(long serial) {
  long z = serial - 25569 + 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return Date{year, month, day};
}

std::string FormatYYYYMMDD(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

std::string FormatMMDDYYYY(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
  return buf;
}

std::string FormatShortDate(const Date& d) {
  return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

std::string FormatLongDate(const Date& d) {
  static constexpr const char* kWeekdays[] = {"Saturday", "Sunday",   "Monday", "Tuesday",
                                              "Wednesday", "Thursday", "Friday"};
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",
                                            "May",     "June",     "July",      "August",
                                            "September", "October", "November", "December"};
  long serial = DaySerial(d);  // day 0 was a Saturday
  const char* weekday = kWeekdays[((serial % 7) + 7) % 7];
  return std::string(weekday) + ", " + kMonths[d.month - 1] + " " + std::to_string(d.day) + ", " +
         std::to_string(d.year);
}

std::string FormatHHMMSS(const DateTime& m) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", m.hour, m.minute, m.second);
  return buf;
}

std::string FormatHHMM(const DateTime& m) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d%02d", m.hour, m.minute);
  return buf;
}

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  std::string copy(text);
  if (copy.size() != 19 ||
      std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  if (!IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  return DateTime{Date{y, mo, d}, h, mi, s};
}

}  // namespace slv837i
