// Calendar dates and date-times: validation, month/day/year parsing, the text forms the
// component writes (yyyymmdd, HHMM, hh:mm:ss, the long date of log headers) and day arithmetic.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace slv837i {

struct Date {
  int year = 1899;
  int month = 12;
  int day = 30;
  auto operator<=>(const Date&) const = default;
};

struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  auto operator<=>(const DateTime&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Parses "m/d/y" (one or two digit month and day; a year of one, two or four digits, two-digit
// years 00-29 read as 20xx and 30-99 as 19xx). Also accepts "-" as separator and the DBMS form
// "yyyy-mm-dd" (with an optional time after it). Empty for anything that is not a valid date.
std::optional<Date> ParseMonthDayYear(std::string_view text);

// Days since 1899-12-30 (the run time's day zero), and back.
long DaySerial(const Date& date);
Date DateFromSerial(long serial);

std::string FormatYYYYMMDD(const Date& date);        // 20261212
std::string FormatMMDDYYYY(const Date& date);        // 12/12/2026
std::string FormatShortDate(const Date& date);       // 5/23/2008, as the run time writes a date
std::string FormatLongDate(const Date& date);        // Saturday, December 12, 2026
std::string FormatHHMMSS(const DateTime& moment);    // 15:04:05
std::string FormatHHMM(const DateTime& moment);      // 1504

// "YYYY-MM-DDTHH:MM:SS", as the command line's --now takes it.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

}  // namespace slv837i
