// Reading the open claim's extension data and service lines.
#include "state/open_claim.h"

#include "records/text_helpers.h"

namespace slv837i {

bool GetClaimExtValue(const RunState& run, std::string_view code, std::string& value) {
  const int family = code.empty() ? 0 : code[0] - '0';
  return FindExtValue(family, code, value, [&run](int recordType) -> const std::string* {
    const ExtDataRec* ext = recordType >= 6000 ? run.g_LastGroup->ExtensionOfType(recordType)
                                               : run.LastTop.ExtensionOfType(recordType);
    return ext == nullptr ? nullptr : &ext->sData();
  });
}

std::string ClaimExtValue(const RunState& run, std::string_view code, bool* found) {
  std::string value;
  const bool held = GetClaimExtValue(run, code, value);
  if (found != nullptr) *found = held;
  return value;
}

int LinesInUse(const RunState& run) {
  int n = 0;
  while (n < run.giDetailSize && run.DETAILArray[n].sInUse == "Y") ++n;
  return n;
}

}  // namespace slv837i
