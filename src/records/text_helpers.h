// The small string and date routines that parsers and writers share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"

namespace slv837i {

class Diagnostics;

// The text placed at the end (padRight false) or start (padRight true) of n fill characters;
// a text of n characters or more comes back unchanged, never cut.
std::string PadString(std::string_view text, size_t n, char fill, bool padRight);
inline std::string PadSpaces(std::string_view text, size_t n, bool padRight) {
  return PadString(text, n, ' ', padRight);
}

// Removes every "/" and "-" from date itself; a remaining length of 6 to 8 comes back with its
// first four characters moved to the end (MMDDCCYY gives CCYYMMDD), any other text unchanged.
std::string DateToCCYYMMDD(std::string& date);
// The same conversion of a copy of date, written into out (whose memory is reused).
void CopyAsCCYYMMDD(std::string_view date, std::string& out);
// A text of 6 to 8 characters as characters 1-4 and 7 onward (MMDDCCYY gives MMDDYY).
std::string DateToMMDDYY(std::string_view date);

// The date month/day/year built from CCYYMMDD (yearFirst) or MMDDCCYY; Type mismatch error when
// that is no valid date.
Date StringToDate(std::string_view text, bool yearFirst);
bool IsGoodStringDate(std::string_view text, bool yearFirst);

// "19-" at the start is dropped and the first ";" after it becomes a blank.
std::string Strip19FromNarrative(std::string_view narrative);
// whole without the first occurrence of part.
std::string StripMidStringFromWholeString(std::string_view part, std::string_view whole);
std::string SquashDot(std::string_view text);
std::string KeepDigits(std::string_view value);

// Splits at the first ch: the trimmed text before it and the trimmed text after it (or the
// trimmed text and "" when ch does not occur).
void SplitAtChar(std::string_view text, char ch, std::string& before, std::string& after);

// Right-trims suffix and text, then removes copies of suffix from the end of text.
void StripTrailing(std::string& text, std::string_view suffix);

// Minutes from start to end (HHMM each); an end hour below the start hour is on the next day.
// Negative results give 0.
long GetMinutes(std::string_view startTime, std::string_view endTime);

// Deletes a file; a missing file or any other failure is ignored.
void DeleteFileIfThere(const std::string& path);

// "1.0", "USA", "United States", "US" give ""; "2.0", "CANADA" give "CA"; "GERMANY" gives "DE".
std::string NormalizeCountry(std::string_view country);

// True when the array has bounds: an array never sized has none.
template <typename T>
bool IsArrayDimensioned(const std::vector<T>& array) {
  return !array.empty();
}

// Reads the value of a five-character code from a "~"-framed extension text such as
// "~200070131~" (code 20007, value 0131). False, with result "", when the code is absent or its
// value empty.
bool GetExtCodeValue(std::string_view extensionText, std::string_view code, std::string& result);

// The extension data (field 1) of the extension record of a record type, or nullptr when the open
// claim holds none of that type.
using ExtensionDataSource = std::function<const std::string*(int recordType)>;

// Looks up code in extension number n (1 to 5) of the open claim: charge-level type 6018 + 2n,
// then charge-level type 6008 + 2n, then top-level type 5008 + 2n; the first success wins. The
// source is any callable of the shape of ExtensionDataSource (a lambda is called directly).
template <typename Source>
bool FindExtValue(int n, std::string_view code, std::string& result, const Source& source) {
  result.clear();
  if (n < 1 || n > 5) return false;
  for (int recordType : {6018 + 2 * n, 6008 + 2 * n, 5008 + 2 * n}) {
    const std::string* text = source(recordType);
    if (text != nullptr && GetExtCodeValue(*text, code, result)) return true;
  }
  result.clear();
  return false;
}
// The same through an ExtensionDataSource; an empty one finds nothing.
bool GetExtValue(int n, std::string_view code, std::string& result, const ExtensionDataSource& source);

// Merges an adjustment-code text with itself: a text that is not empty becomes the total that
// PayAdjHelper::AddThePaymentAdjCodes builds from an empty total and the text (entries summed by
// group and reason, ordered by group). Progress and errors go to the run's log and queue.
void NormalizeAdjCodes(std::string& adjCodes, Diagnostics& diag);

// The text cut at every separator, pieces as they stand (no trimming; "a;;b;" gives "a", "", "b",
// ""; an empty text gives one empty piece).
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);
// The same pieces, as views into text.
std::vector<std::string_view> SplitTextViews(std::string_view text, std::string_view separator);

// The text with the letters a to z in capitals.
std::string UpperCase(std::string text);

// Whether the text contains the token anywhere (exact, case-sensitive).
inline bool Contains(std::string_view text, std::string_view token) { return text.find(token) != std::string_view::npos; }

// The text without leading and trailing blanks (blanks only, as the run time trims).
std::string_view Trim(std::string_view text);
std::string_view RTrim(std::string_view text);

}  // namespace slv837i
