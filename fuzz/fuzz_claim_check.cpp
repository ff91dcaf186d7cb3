// Fuzz target: the claim check of a claim file of any bytes, every rule applied. A file that is no
// interchange ends the check with UnreadableInterchange; anything else (a crash, a hang, a leak,
// undefined behaviour, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check/claim_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once: the guide's tables take longer to put together than most inputs to check.
  static const slv837i::check::ClaimChecker checker;
  try {
    checker.Check(slv837i::check::MemorySource(std::string_view(reinterpret_cast<const char*>(data), size)),
                  [](const slv837i::check::FindingGroup&) {});
  } catch (const slv837i::check::UnreadableInterchange&) {
  }
  return 0;
}
