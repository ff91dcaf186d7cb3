// Code tables of the bill instructions: a code is found by searching the instructions for its
// token, and the first token of the table found wins.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace slv837i {

struct TokenCode {
  std::string_view token;
  std::string_view code;
};

// The code of the first token of the table that the text contains, or "".
std::string CodeOfFirstToken(std::span<const TokenCode> table, std::string_view text);

// The delay reason of a claim (CLM20 and the over-90-day rule).
inline constexpr TokenCode kDelayReasonTable[] = {
    {"~MCD-1~", "1"},   {"~MCD-2~", "2"},   {"~MCD-3~", "3"},   {"~MCD-4~", "4"},   {"~MCD-5~", "5"},
    {"~MCD-6~", "6"},   {"~MCD-7~", "7"},   {"~MCD-8~", "8"},   {"~MCD-9~", "9"},   {"~MCD-10~", "10"},
    {"~MCD-11~", "11"}, {"~MCD-15~", "15"}, {"~MCD1~", "2"},    {"~MCD2~", "7"},    {"~MCD3~", "8"},
    {"~MCD4~", "9"},    {"~MCD5~", "10"},   {"~MCD6~", "11"},   {"~MCD7~", "11"},
};

}  // namespace slv837i
