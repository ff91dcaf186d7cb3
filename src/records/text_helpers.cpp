// The shared string and date routines.
#include "records/text_helpers.h"

#include <algorithm>
#include <cstdio>

#include "core/diagnostics.h"
#include "core/number_text.h"
#include "core/run_error.h"
#include "slv837i/pay_adj_helper.h"

namespace slv837i {

std::string_view RTrim(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
  text = RTrim(text);
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return text.substr(start);
}

namespace {

// Characters first..first+count-1 (1-based), cut at the end of the text.
std::string_view Mid(std::string_view text, size_t first, size_t count = std::string_view::npos) {
  if (first - 1 >= text.size()) return {};
  return text.substr(first - 1, count);
}

std::string BuildMonthDayYear(std::string_view text, bool yearFirst) {
  std::string built;
  if (yearFirst) {
    built.append(Mid(text, 5, 2)).append("/").append(Mid(text, 7, 2)).append("/").append(Mid(text, 1, 4));
  } else {
    built.append(Mid(text, 1, 2)).append("/").append(Mid(text, 3, 2)).append("/").append(Mid(text, 5, 4));
  }
  return built;
}

}  // namespace

std::vector<std::string_view> SplitTextViews(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t found; !separator.empty() && (found = text.find(separator, start)) != std::string_view::npos;
       start = found + separator.size())
    pieces.push_back(text.substr(start, found - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
  const std::vector<std::string_view> views = SplitTextViews(text, separator);
  return std::vector<std::string>(views.begin(), views.end());
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string PadString(std::string_view text, size_t n, char fill, bool padRight) {
  if (text.size() >= n) return std::string(text);
  std::string padded(n - text.size(), fill);
  return padRight ? std::string(text) + padded : padded + std::string(text);
}

void CopyAsCCYYMMDD(std::string_view date, std::string& out) {
  out.clear();
  for (char c : date)
    if (c != '/' && c != '-') out += c;
  if (out.size() >= 6 && out.size() <= 8) std::rotate(out.begin(), out.begin() + 4, out.end());
}

std::string DateToCCYYMMDD(std::string& date) {
  std::erase_if(date, [](char c) { return c == '/' || c == '-'; });
  std::string moved;
  CopyAsCCYYMMDD(date, moved);
  return moved;
}

std::string DateToMMDDYY(std::string_view date) {
  if (date.size() >= 6 && date.size() <= 8)
    return std::string(date.substr(0, 4)) + std::string(date.substr(6));
  return std::string(date);
}

Date StringToDate(std::string_view text, bool yearFirst) {
  auto date = ParseMonthDayYear(BuildMonthDayYear(text, yearFirst));
  if (!date) throw RunError::TypeMismatch();
  return *date;
}

bool IsGoodStringDate(std::string_view text, bool yearFirst) {
  return ParseMonthDayYear(BuildMonthDayYear(text, yearFirst)).has_value();
}

std::string Strip19FromNarrative(std::string_view narrative) {
  if (!narrative.starts_with("19-")) return std::string(narrative);
  std::string rest(narrative.substr(3));
  size_t semicolon = rest.find(';');
  if (semicolon != std::string::npos) rest[semicolon] = ' ';
  return rest;
}

std::string StripMidStringFromWholeString(std::string_view part, std::string_view whole) {
  size_t found = part.empty() ? std::string_view::npos : whole.find(part);
  if (found == std::string_view::npos) return std::string(whole);
  return std::string(whole.substr(0, found)) + std::string(whole.substr(found + part.size()));
}

std::string SquashDot(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != '.') kept += c;
  return kept;
}

std::string KeepDigits(std::string_view value) {
  std::string kept;
  for (char c : value)
    if (c >= '0' && c <= '9') kept += c;
  return kept;
}

void SplitAtChar(std::string_view text, char ch, std::string& before, std::string& after) {
  size_t p = text.find(ch);
  if (p == std::string_view::npos) {
    before = Trim(text);
    after.clear();
    return;
  }
  before = Trim(text.substr(0, p));
  after = Trim(text.substr(p + 1));
}

void StripTrailing(std::string& text, std::string_view suffix) {
  suffix = RTrim(suffix);
  size_t end = RTrim(text).size();
  if (suffix.size() == 1) {
    // A single character is compared directly, as often as it ends the text.
    while (end > 0 && text[end - 1] == suffix[0]) --end;
  } else if (!suffix.empty()) {
    while (std::string_view(text.data(), end).ends_with(suffix)) end -= suffix.size();
  }
  text.resize(end);
}

long GetMinutes(std::string_view startTime, std::string_view endTime) {
  long startHour = static_cast<long>(Val(Mid(startTime, 1, 2)));
  long startMinute = static_cast<long>(Val(Mid(startTime, 3, 2)));
  long endHour = static_cast<long>(Val(Mid(endTime, 1, 2)));
  long endMinute = static_cast<long>(Val(Mid(endTime, 3, 2)));
  if (endHour < startHour) endHour += 24;
  long minutes = (endHour * 60 + endMinute) - (startHour * 60 + startMinute);
  return minutes < 0 ? 0 : minutes;
}

void DeleteFileIfThere(const std::string& path) { std::remove(path.c_str()); }

std::string NormalizeCountry(std::string_view country) {
  struct Mapping {
    std::string_view from;
    std::string_view to;
  };
  static constexpr Mapping kCountries[] = {{"1.0", ""},    {"USA", ""},    {"United States", ""},
                                           {"US", ""},     {"2.0", "CA"},  {"CANADA", "CA"},
                                           {"GERMANY", "DE"}};
  for (const Mapping& m : kCountries)
    if (country == m.from) return std::string(m.to);
  return std::string(country);
}

namespace {

// Where "~" followed by code first appears in text, npos when nowhere. Every entry starts with a
// "~", so each one is compared in place rather than searched for.
size_t FindCodeMarker(std::string_view text, std::string_view code) {
  if (text.size() <= code.size()) return std::string_view::npos;
  const size_t last = text.size() - code.size() - 1;
  for (size_t at = 0; at <= last; ++at) {
    if (text[at] != '~') continue;
    size_t k = 0;
    while (k < code.size() && text[at + 1 + k] == code[k]) ++k;
    if (k == code.size()) return at;
  }
  return std::string_view::npos;
}

}  // namespace

bool GetExtCodeValue(std::string_view extensionText, std::string_view code, std::string& result) {
  result.clear();
  const size_t found = FindCodeMarker(extensionText, code);
  if (found == std::string_view::npos) return false;
  size_t start = found + 6;
  if (start >= extensionText.size() || extensionText[start] == '~') return false;
  size_t end = extensionText.find('~', start);
  result = extensionText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  return true;
}

bool GetExtValue(int n, std::string_view code, std::string& result, const ExtensionDataSource& source) {
  return FindExtValue(n, code, result,
                      [&source](int recordType) { return source ? source(recordType) : nullptr; });
}

void NormalizeAdjCodes(std::string& adjCodes, Diagnostics& diag) {
  if (adjCodes.empty()) return;
  PayAdjHelper helper([&diag](const std::string& line) { diag.WriteLog(line); },
                      [&diag](const std::string& text) {
                        diag.AddToMessageArray(MessageQueue::kError, text);
                        diag.WriteLog(text);
                      },
                      diag.gsDllName);
  std::string total;
  helper.AddThePaymentAdjCodes(total, adjCodes);
  adjCodes = std::move(total);
}

}  // namespace slv837i
