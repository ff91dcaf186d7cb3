// Choosing the taxonomy code of a provider level.
#include "x12/taxonomy.h"

namespace slv837i {

std::string PickTaxonomy(const RunState& run, std::string_view level) {
  const ChargeGroup& group = *run.g_LastGroup;
  std::string taxonomy;
  if (level == "1") taxonomy = group.sProvider.slot[33];
  else if (level == "2") taxonomy = run.LastTop.provider.sTaxonomy();
  else if (level == "3") taxonomy = group.referral.slot[38];
  else if (level == "4") taxonomy = group.oProvider.slot[40];
  else if (level == "5") taxonomy = group.oReferral.slot[40];

  if (taxonomy.empty() && (level == "1" || level == "2")) taxonomy = run.LastTop.practice.sTaxonomy();
  if (taxonomy.empty() && (level == "3" || level == "4" || level == "5")) taxonomy = "207Q00000X";
  if (taxonomy.empty()) taxonomy = "XXXXXXXXXX";
  return taxonomy;
}

}  // namespace slv837i
