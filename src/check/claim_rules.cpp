// Balancing and dates of one claim.
#include "check/claim_rules.h"

#include "check/element_checks.h"
#include "check/loop_walker.h"

namespace slv837i::check {

namespace {

bool IsTimeOfDay(std::string_view text) {
  if (text.size() != 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return (text[0] - '0') * 10 + (text[1] - '0') <= 23 && (text[2] - '0') * 10 + (text[3] - '0') <= 59;
}

// The qualifiers of the dates that cannot lie after the interchange: service, statement,
// admission and adjudication dates.
bool MayNotLieAhead(std::string_view qualifier) {
  return qualifier == "472" || qualifier == "434" || qualifier == "435" || qualifier == "573";
}

// The adjustment amounts of a CAS segment: CAS03, 06, 09, 12, 15 and 18.
int64_t Adjustments(const FileSegment& segment) {
  int64_t total = 0;
  for (size_t seq = 3; seq <= 18; seq += 3)
    if (std::optional<int64_t> amount = ParseAmount(segment.Element(seq))) total += *amount;
  return total;
}

}  // namespace

std::optional<int64_t> ParseAmount(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  int64_t whole = 0, fraction = 0;
  int places = -1, digits = 0;
  for (char c : text) {
    if (c == '.' && places < 0) {
      places = 0;
    } else if (c >= '0' && c <= '9') {
      if (++digits > 15) return std::nullopt;
      if (places < 0) {
        whole = whole * 10 + (c - '0');
      } else if (places < 4) {
        fraction = fraction * 10 + (c - '0');
        ++places;
      } else {
        return std::nullopt;  // finer than the claim's amounts go
      }
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  for (int p = places < 0 ? 0 : places; p < 4; ++p) fraction *= 10;
  const int64_t amount = whole * 10000 + fraction;
  return negative ? -amount : amount;
}

std::string AmountText(int64_t amount) {
  std::string text = amount < 0 ? "-" : "";
  const int64_t magnitude = amount < 0 ? -amount : amount;
  text += std::to_string(magnitude / 10000);
  std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

ClaimRules::Reference ClaimRules::Ref(const FileSegment& segment) { return {segment.number, SegmentExcerpt(segment.text)}; }

void ClaimRules::Report(const FindingKind& kind, std::string_view loop, const Reference& at, std::string element,
                        std::string value, std::string message) {
  Finding finding;
  finding.kind = &kind;
  finding.loop = loop;
  finding.segment = at.number;
  finding.segmentText = at.text;
  finding.element = std::move(element);
  finding.value = std::move(value);
  finding.message = std::move(message);
  reporter_.Report(std::move(finding));
}

bool ClaimRules::CheckDate(const SegmentRule& rule, const FileSegment& segment, const std::string& element,
                           std::string_view date, bool mayNotLieAhead) {
  if (!IsCalendarDate(date)) {
    Report(kDate, rule.loop, Ref(segment), element, std::string(date.substr(0, 40)),
           element + " \"" + std::string(date.substr(0, 40)) + "\" is not a calendar date CCYYMMDD.");
    return false;
  }
  if (mayNotLieAhead && !interchangeDate_.empty() && date > interchangeDate_)
    Report(kDateFuture, rule.loop, Ref(segment), element, std::string(date),
           "The date " + std::string(date) + " lies after the interchange's date, " + interchangeDate_ + ".");
  return true;
}

void ClaimRules::CheckDates(const SegmentRule& rule, const FileSegment& segment) {
  if (segment.Id() == "DMG") {
    if (segment.Element(1) == "D8" && !segment.Element(2).empty())
      CheckDate(rule, segment, "DMG02", segment.Element(2), true);
    return;
  }
  const std::string_view qualifier = segment.Element(1), form = segment.Element(2), value = segment.Element(3);
  if (value.empty()) return;
  const bool ahead = MayNotLieAhead(qualifier);
  std::string_view from = value, to = value;
  if (form == "D8") {
    if (!CheckDate(rule, segment, "DTP03", value, ahead)) return;
  } else if (form == "RD8") {
    const size_t dash = value.find('-');
    from = value.substr(0, dash);
    to = dash == std::string_view::npos ? std::string_view() : value.substr(dash + 1);
    if (!CheckDate(rule, segment, "DTP03", from, ahead) || !CheckDate(rule, segment, "DTP03", to, ahead)) return;
    if (to < from) {
      Report(kDateRange, rule.loop, Ref(segment), "DTP03", std::string(value),
             "The period " + std::string(value) + " ends before it begins.");
      return;
    }
  } else if (form == "DT") {
    if (value.size() != 12 || !IsTimeOfDay(value.substr(8))) {
      Report(kDate, rule.loop, Ref(segment), "DTP03", std::string(value.substr(0, 40)),
             "DTP03 \"" + std::string(value.substr(0, 40)) + "\" is not a date and time CCYYMMDDHHMM.");
      return;
    }
    if (!CheckDate(rule, segment, "DTP03", value.substr(0, 8), ahead)) return;
    from = to = value.substr(0, 8);
  } else if (form == "TM") {
    if (!IsTimeOfDay(value))
      Report(kDate, rule.loop, Ref(segment), "DTP03", std::string(value.substr(0, 40)),
             "DTP03 \"" + std::string(value.substr(0, 40)) + "\" is not a time HHMM.");
    return;
  } else {
    return;
  }
  if (qualifier == "434" && rule.loop == "2300") {
    periodFrom_ = from;
    periodTo_ = to;
  } else if (qualifier == "472" && !periodFrom_.empty() && (from < periodFrom_ || to > periodTo_)) {
    Report(kDateOutsidePeriod, rule.loop, Ref(segment), "DTP03", std::string(value),
           "The service date " + std::string(value) + " lies outside the claim's statement period " + periodFrom_ + "-" +
               periodTo_ + " (DTP 434).");
  }
}

void ClaimRules::OnSegment(const SegmentRule& rule, const FileSegment& segment, const Delimiters&) {
  const std::string_view id = segment.Id(), loop = rule.loop;
  // The segments the claim's rules read; the others (most of them) pass at once.
  switch (PackedId(id)) {
    case PackedId("DTP"): case PackedId("DMG"): case PackedId("CLM"): case PackedId("LX"): case PackedId("SV2"):
    case PackedId("SBR"): case PackedId("CAS"): case PackedId("AMT"): case PackedId("NM1"): case PackedId("SVD"):
      break;
    default:
      return;
  }
  if (id == "DTP" || id == "DMG") CheckDates(rule, segment);
  if (id == "CLM") {
    EndClaim();
    open_ = true;
    charge_ = ParseAmount(segment.Element(2));
    clm_ = Ref(segment);
    return;
  }
  if (!open_) return;
  if (loop == "2400") {
    if (id == "LX") {
      lines_.emplace_back();
      // Service lines are numbered from 1 in steps of 1 within their claim.
      const std::string expected = std::to_string(lines_.size());
      if (segment.Element(1) != expected)
        Report(kLineNumber, "2400", Ref(segment), "LX01", std::string(segment.Element(1).substr(0, 20)),
               "LX01 \"" + std::string(segment.Element(1).substr(0, 20)) +
                   "\" breaks the numbering of the claim's service lines, which runs from 1 in steps of 1 (" + expected +
                   " expected).");
    }
    else if (id == "SV2" && !lines_.empty()) lines_.back() = {ParseAmount(segment.Element(3)), Ref(segment)};
  } else if (loop == "2320") {
    if (id == "SBR") payers_.push_back({"", std::nullopt, 0, Ref(segment), {}});
    else if (payers_.empty()) return;
    else if (id == "CAS") payers_.back().claimAdjustments += Adjustments(segment);
    else if (id == "AMT" && segment.Element(1) == "D") {
      payers_.back().paid = ParseAmount(segment.Element(2));
      payers_.back().amt = Ref(segment);
    }
  } else if (loop == "2330B") {
    if (id == "NM1" && !payers_.empty()) payers_.back().id = segment.Element(9);
  } else if (loop == "2430") {
    if (id == "SVD")
      adjudications_.push_back({std::string(segment.Element(1)), ParseAmount(segment.Element(2)), 0,
                                lines_.empty() ? 0 : lines_.size() - 1, Ref(segment)});
    else if (id == "CAS" && !adjudications_.empty())
      adjudications_.back().adjustments += Adjustments(segment);
  }
}

void ClaimRules::EndClaim() {
  if (!open_) return;
  open_ = false;
  // The lines add up to the claim's charge.
  int64_t lines = 0;
  bool allLines = !lines_.empty();
  for (const Line& line : lines_) {
    if (line.charge) lines += *line.charge;
    else allLines = false;
  }
  if (charge_ && allLines && lines != *charge_)
    Report(kClaimBalance, "2300", clm_, "CLM02", AmountText(*charge_),
           "The claim's charge " + AmountText(*charge_) + " (CLM02) is not the sum of its lines' charges, " +
               AmountText(lines) + " (SV203).");

  // Each prior payer: its payment and all its adjustments come to the claim's charge; the lines'
  // payments to its payment.
  for (const Payer& payer : payers_) {
    if (!payer.paid) continue;
    int64_t lineAdjustments = 0, linePayments = 0;
    bool adjudicatedLines = false;
    for (const Adjudication& line : adjudications_) {
      if (line.payer != payer.id) continue;
      adjudicatedLines = true;
      lineAdjustments += line.adjustments;
      if (line.paid) linePayments += *line.paid;
    }
    const int64_t total = *payer.paid + payer.claimAdjustments + lineAdjustments;
    if (charge_ && total != *charge_)
      Report(kPayerBalance, "2320", payer.amt, "AMT02", AmountText(*payer.paid),
             "The prior payer " + payer.id + " paid " + AmountText(*payer.paid) + " (AMT D) with adjustments of " +
                 AmountText(payer.claimAdjustments + lineAdjustments) + " (CAS), which come to " + AmountText(total) +
                 ", not the claim's charge " + AmountText(*charge_) + " (CLM02).");
    if (adjudicatedLines && linePayments != *payer.paid)
      Report(kPaidBalance, "2320", payer.amt, "AMT02", AmountText(*payer.paid),
             "The lines' payments by " + payer.id + " (SVD02) add up to " + AmountText(linePayments) + ", not the " +
                 AmountText(*payer.paid) + " it paid on the claim (AMT D).");
  }
  // Each adjudicated line: the payment and its adjustments come to the line's charge.
  for (const Adjudication& line : adjudications_) {
    if (!line.paid || line.line >= lines_.size() || !lines_[line.line].charge) continue;
    const int64_t charge = *lines_[line.line].charge;
    if (*line.paid + line.adjustments != charge)
      Report(kLineBalance, "2430", line.svd, "SVD02", AmountText(*line.paid),
             "Line " + std::to_string(line.line + 1) + ": the payer " + line.payer + " paid " + AmountText(*line.paid) +
                 " (SVD02) with adjustments of " + AmountText(line.adjustments) + " (CAS), which come to " +
                 AmountText(*line.paid + line.adjustments) + ", not the line's charge " + AmountText(charge) + " (SV203).");
  }
  charge_.reset();
  periodFrom_.clear();
  periodTo_.clear();
  lines_.clear();
  payers_.clear();
  adjudications_.clear();
}

}  // namespace slv837i::check
