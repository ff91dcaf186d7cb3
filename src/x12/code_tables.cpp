// Looking up bill-instruction tokens.
#include "x12/code_tables.h"

namespace slv837i {

std::string CodeOfFirstToken(std::span<const TokenCode> table, std::string_view text) {
  for (const TokenCode& entry : table)
    if (text.find(entry.token) != std::string_view::npos) return std::string(entry.code);
  return "";
}

}  // namespace slv837i
