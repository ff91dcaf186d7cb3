// Reading the claim file back into the summary report: the segment dispatch, the claim, line and
// provider values it collects, and the report lines it prints.
#include "report/summary_report.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "report/claim_file_reader.h"
#include "slv837i/currency.h"

namespace slv837i {

namespace {

// The interchange control number as a number; a value too large for one (never in a file the
// formatter wrote) is shown as it stands.
std::string SubmissionNumber(const std::string& text) {
  const double number = Val(text);
  if (std::fabs(number) < 9.2e18) return SignedText(static_cast<int64_t>(number));
  return std::string(Trim(text));
}

using Elements = std::vector<std::string>;

const std::string& At(const Elements& e, size_t i) {
  static const std::string kEmpty;
  return i < e.size() ? e[i] : kEmpty;
}

// "LAST, FIRST M." from a person's NM1: the middle name follows, with a "." after an initial.
std::string PersonName(const Elements& e) {
  std::string name = At(e, 3) + ", " + At(e, 4);
  const std::string& middle = At(e, 5);
  if (!middle.empty()) name += " " + middle + (middle.size() == 1 ? "." : "");
  return name;
}

// A date of the claim file (CCYYMMDD) as the report shows it: MMDDYY.
std::string ShownDate(std::string date) {
  if (date.empty()) return "";
  return DateToMMDDYY(DateToCCYYMMDD(date));
}

// "##0": the number rounded to a whole.
std::string WholeNumber(double value) { return std::to_string(std::llround(value)); }

// "#####0.00", right-aligned in nine characters.
std::string ChargeText(Currency amount) {
  char text[40];
  const double value = std::round(amount.ToDouble() * 100) / 100;
  std::snprintf(text, sizeof text, "%9.2f", value);
  return text;
}

// "$###,###,##0.00".
std::string MoneyText(Currency amount) {
  const int64_t cents = std::llround(amount.ToDouble() * 100);
  const uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
  std::string whole = std::to_string(magnitude / 100);
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), ",");
  char fraction[4];
  std::snprintf(fraction, sizeof fraction, "%02u", static_cast<unsigned>(magnitude % 100));
  return std::string(cents < 0 ? "-" : "") + "$" + whole + "." + fraction;
}

struct Totals {
  int64_t claims = 0;
  int64_t lines = 0;
  Currency amount;
};

// What the report keeps of the subscriber hierarchy (2000B to 2010CA) that the claim belongs to.
struct SubscriberValues {
  std::string subscriberName, patientName, policy, payerSequence, insurance;
};

// What the report keeps of the claim being read.
struct ClaimValues {
  std::string account, diagnosis;
  std::string reevaluationDate, onsetDate;
  std::string ptStart, otStart, spStart, ptVisits, otVisits, spVisits, cardiacVisits;
  std::string spReview, optReview, otReview;
  bool firstLinePrinted = false;
};

struct LineValues {
  std::string serviceDate, revenueCode, procedure, modifier1, modifier2;
  double units = 0;
  Currency charge;
};

// Occurrence and value codes the report shows, and the claim value each fills.
const std::map<std::string, std::string ClaimValues::*> kOccurrenceDates = {
    {"28", &ClaimValues::reevaluationDate}, {"11", &ClaimValues::onsetDate}, {"35", &ClaimValues::ptStart},
    {"44", &ClaimValues::otStart},          {"45", &ClaimValues::spStart},   {"30", &ClaimValues::spReview},
    {"29", &ClaimValues::optReview},        {"17", &ClaimValues::otReview},
};
const std::map<std::string, std::string ClaimValues::*> kVisitCounts = {
    {"50", &ClaimValues::ptVisits}, {"51", &ClaimValues::otVisits},
    {"52", &ClaimValues::spVisits}, {"53", &ClaimValues::cardiacVisits},
};

class SummaryReport {
 public:
  SummaryReport(ReportPages& pages, const DateTime& now) : pages_(pages), now_(now) {
    pages_.SetHeading([this] { PageHeading(); });
  }

  void Segment(const Elements& e);

 private:
  void Interchange(const Elements& e);
  void Name(const Elements& e);
  void Reference(const Elements& e);
  void HealthCareCodes(const Elements& e);
  void ServiceLine(const Elements& e, size_t first);
  void ServiceDate(const Elements& e);

  void PageHeading();
  void ProviderHeading();
  void DetailLine();
  void TherapyLines();
  void ProviderTotals();
  void FileTotals();
  std::string ProviderText() const;

  ReportPages& pages_;
  DateTime now_;
  int pageNumber_ = 0;
  bool test_ = false;
  std::string submitter_, submissionNumber_, creationDate_, receiver_;

  std::string context_;  // "HL", or "NM1" and its entity code: what a REF belongs to
  bool subscriberLevel_ = false;
  bool providerHeadingDue_ = false;
  std::string providerName_, providerFirstName_, providerId_;
  bool providerIsPerson_ = false;
  std::string attending_;

  SubscriberValues subscriber_;
  ClaimValues claim_;
  LineValues line_;
  bool claimOpen_ = false;  // a claim was read since the last HL: later names are other payers'
  Totals provider_, file_;
};

void SummaryReport::Segment(const Elements& e) {
  const std::string& id = At(e, 0);
  if (id == "ISA") Interchange(e);
  else if (id == "GS") receiver_ = At(e, 3);
  else if (id == "ST") providerHeadingDue_ = true;
  else if (id == "REF") Reference(e);
  else if (id == "NM1") Name(e);
  else if (id == "HL") {
    TherapyLines();
    subscriberLevel_ = At(e, 3) == "22";
    if (subscriberLevel_) subscriber_ = SubscriberValues();
    context_ = "HL";
  } else if (id == "SBR") {
    // The payer of the claim is the one its subscriber level names; other payers' SBR come later.
    if (subscriberLevel_ && context_ == "HL") {
      subscriber_.payerSequence = At(e, 1);
      subscriber_.insurance.clear();
    }
  } else if (id == "CLM") {
    claim_ = ClaimValues();
    claimOpen_ = true;
    claim_.account = At(e, 1);
    ++provider_.claims;
    ++file_.claims;
  } else if (id == "HI") HealthCareCodes(e);
  else if (id == "SV2") ServiceLine(e, 1);
  else if (id == "SV6") ServiceLine(e, 1);
  else if (id == "DTP" && At(e, 1) == "472") ServiceDate(e);
  else if (id == "SE") {
    TherapyLines();
    ProviderTotals();
  } else if (id == "IEA") FileTotals();
}

void SummaryReport::Interchange(const Elements& e) {
  test_ = std::string(Trim(At(e, 15))) == "T";
  submitter_ = std::string(Trim(At(e, 6)));
  submissionNumber_ = SubmissionNumber(At(e, 13));
  const std::string date(Trim(At(e, 9)));  // YYMMDD
  creationDate_ = date.size() == 6 ? date.substr(2, 2) + "/" + date.substr(4, 2) + "/20" + date.substr(0, 2) : date;
}

void SummaryReport::Name(const Elements& e) {
  const std::string& entity = At(e, 1);
  context_ = "NM1" + entity;
  if (entity == "85") {
    providerName_ = At(e, 3);
    providerFirstName_ = At(e, 4);
    providerIsPerson_ = At(e, 2) == "1";
    providerId_ = At(e, 9);
  } else if (claimOpen_) {
    // After the claim header only its providers and the other payers are named.
    if (entity == "71") attending_ = At(e, 3) + ", " + At(e, 4);
  } else if (entity == "IL") {
    subscriber_.policy = At(e, 9);
    subscriber_.subscriberName = PersonName(e);
  } else if (entity == "QC") {
    subscriber_.patientName = PersonName(e);
  } else if (entity == "PR") {
    if (subscriber_.insurance.empty()) subscriber_.insurance = std::string(Trim(At(e, 9) + " " + At(e, 3)));
  } else if (entity == "71") {
    attending_ = At(e, 3) + ", " + At(e, 4);
  }
}

void SummaryReport::Reference(const Elements& e) {
  const std::string& qualifier = At(e, 1);
  if (qualifier == "F1" || qualifier == "BT" || qualifier == "LX" || qualifier == "P4") return;
  if (context_ == "HL") providerId_ = At(e, 2);
  else if (context_ == "NM171") attending_ += "  (" + At(e, 2) + ")";
}

void SummaryReport::HealthCareCodes(const Elements& e) {
  for (size_t i = 1; i < e.size(); ++i) {
    const std::vector<std::string> c = SplitText(e[i], ":");
    const std::string& qualifier = c[0];
    const std::string code = c.size() > 1 ? c[1] : "";
    if (qualifier == "BK" || qualifier == "ABK") {
      claim_.diagnosis = code;
    } else if (qualifier == "BH") {
      if (auto found = kOccurrenceDates.find(code); found != kOccurrenceDates.end())
        claim_.*(found->second) = c.size() > 3 ? c[3] : "";
    } else if (qualifier == "BE") {
      if (auto found = kVisitCounts.find(code); found != kVisitCounts.end())
        claim_.*(found->second) = c.size() > 4 ? c[4] : "";
    }
  }
}

void SummaryReport::ServiceLine(const Elements& e, size_t first) {
  line_ = LineValues();
  line_.revenueCode = At(e, first);
  const std::vector<std::string> procedure = SplitText(At(e, first + 1), ":");
  line_.procedure = procedure.size() > 1 ? procedure[1] : "";
  line_.modifier1 = procedure.size() > 2 ? procedure[2] : "";
  line_.modifier2 = procedure.size() > 3 ? procedure[3] : "";
  line_.charge = Currency::FromText(At(e, first + 2));
  line_.units = Val(At(e, first + 4));
}

void SummaryReport::ServiceDate(const Elements& e) {
  line_.serviceDate = At(e, 3).substr(0, 8);
  DetailLine();
  line_ = LineValues();
}

void SummaryReport::PageHeading() {
  ++pageNumber_;
  char reportDate[32];
  std::snprintf(reportDate, sizeof reportDate, "%02d/%02d/%04d %02d:%02d", now_.date.month, now_.date.day,
                now_.date.year, now_.hour, now_.minute);
  pages_.Place(1, std::string("Report Date: ") + reportDate);
  pages_.PlaceCentred(std::string(kSummaryReportTitle) + (test_ ? " ** TEST **" : ""));
  pages_.PlaceRight("Page: " + SignedText(pageNumber_));
  pages_.PrintLine();
  pages_.Place(1, "Submitter: " + submitter_ + "   Submission#: " + submissionNumber_);
  pages_.PlaceCentred("Summary");
  pages_.PlaceRight("Created: " + creationDate_);
  pages_.PrintLine();
  pages_.PrintEmpty(1);
  pages_.Place(1, "ACCOUNT");
  pages_.Place(17, "NAME");
  pages_.Place(39, "POLICY#");
  pages_.Place(53, "DATE");
  pages_.Place(60, "REVCD PROC# M1 M2 DIAG      UNIT");
  pages_.Place(95, "CHARGE  REVAL");
  pages_.Place(110, "ONSET  P/S/T INS.");
  pages_.PrintLine();
  pages_.PrintRule('-');
}

std::string SummaryReport::ProviderText() const {
  std::string text = providerId_ + " " + std::string(Trim(providerName_));
  if (providerIsPerson_) text += ", " + std::string(Trim(providerFirstName_));
  return text;
}

void SummaryReport::ProviderHeading() {
  providerHeadingDue_ = false;
  if (pages_.LinesLeft() < 3) pages_.NewPage();
  pages_.PrintEmpty(1);
  pages_.Place(1, "Provider: " + ProviderText());
  pages_.PrintLine();
}

void SummaryReport::DetailLine() {
  if (providerHeadingDue_) ProviderHeading();
  if (pages_.LinesLeft() < 2) pages_.NewPage();
  if (!claim_.firstLinePrinted) {
    claim_.firstLinePrinted = true;
    // The patient's name where the patient is not the subscriber.
    const std::string& name =
        subscriber_.patientName.empty() ? subscriber_.subscriberName : subscriber_.patientName;
    pages_.Place(1, claim_.account);
    pages_.Place(17, std::string(Trim(name)).substr(0, 26));
    pages_.Place(39, subscriber_.policy);
    pages_.Place(103, ShownDate(claim_.reevaluationDate));
    pages_.Place(118, subscriber_.payerSequence);
    pages_.Place(122, subscriber_.insurance);
  }
  pages_.Place(53, ShownDate(line_.serviceDate));
  pages_.Place(60, line_.revenueCode);
  pages_.Place(66, line_.procedure);
  pages_.Place(72, line_.modifier1);
  pages_.Place(75, line_.modifier2);
  pages_.Place(78, claim_.diagnosis);
  pages_.Place(89, WholeNumber(line_.units));
  pages_.Place(93, ChargeText(line_.charge));
  pages_.Place(110, ShownDate(claim_.onsetDate));
  pages_.PrintLine();
  ++provider_.lines;
  ++file_.lines;
  provider_.amount += line_.charge;
  file_.amount += line_.charge;
}

void SummaryReport::TherapyLines() {
  if (!claimOpen_) return;
  claimOpen_ = false;
  struct Therapy {
    std::string label, date, visitsLabel, visits;
  };
  const Therapy therapies[] = {
      {"PT Start(35): ", claim_.ptStart, "  PT Visits(50): ", claim_.ptVisits},
      {"OT Start(44): ", claim_.otStart, "  OT Visits(51): ", claim_.otVisits},
      {"SP Start(45): ", claim_.spStart, "  SP Visits(52): ", claim_.spVisits},
      {"", "", "Cardiac Visits(53): ", claim_.cardiacVisits},
      {"SP Last Review Date(30): ", claim_.spReview, "", ""},
      {"OPT Last Review Date(29): ", claim_.optReview, "", ""},
      {"OT Last Review Date(17): ", claim_.otReview, "", ""},
  };
  for (const Therapy& t : therapies) {
    if (t.date.empty() && t.visits.empty()) continue;
    if (pages_.LinesLeft() < 1) pages_.NewPage();
    std::string text = t.label.empty() ? "" : t.label + ShownDate(t.date);
    if (!t.visitsLabel.empty()) text += t.visitsLabel + t.visits;
    pages_.Place(50, text);
    if (!t.visitsLabel.empty() && t.visits == "0") pages_.Place(30, "** ZERO VISIT **");
    pages_.PrintLine();
  }
}

void SummaryReport::ProviderTotals() {
  if (pages_.LinesLeft() < 4) pages_.NewPage();
  pages_.PrintRule('=');
  pages_.Place(1, "Totals for Provider: " + ProviderText() + "  Claims: " + SignedText(provider_.claims) +
                      "  Charges: " + SignedText(provider_.lines) + "    Amount: " + MoneyText(provider_.amount));
  pages_.PrintLine();
  provider_ = Totals();
}

void SummaryReport::FileTotals() {
  if (pages_.LinesLeft() < 4) pages_.NewPage();
  else pages_.PrintEmpty(pages_.LinesLeft() - 4);
  pages_.PrintEmpty(2);
  pages_.PrintRule('=');
  pages_.Place(1, "File Totals:   Claims: " + SignedText(file_.claims) + "  Charges: " + SignedText(file_.lines) +
                      "    Amount: " + MoneyText(file_.amount));
  pages_.PrintLine();
}

}  // namespace

int16_t ComposeSummaryReport(Diagnostics& diag, const std::string& claimFile, const DateTime& now,
                             ReportPages& pages) {
  try {
    constexpr int16_t kRecordLength = 80;  // the claim file's lines, as it is wrapped
    if (GetBinaryRecLen(diag, claimFile, kRecordLength) < 1) {
      if (diag.gMsgArray.Empty())
        diag.AddToMessageArray(MessageQueue::kError, "The claim file " + claimFile + " is empty: no report");
      return 3;
    }
    ClaimFileReader reader(claimFile);
    SummaryReport report(pages, now);
    Elements elements;
    while (reader.Next(elements)) report.Segment(elements);
    return 0;
  } catch (const check::UnreadableInterchange& e) {
    diag.AddToMessageArray(MessageQueue::kError, "The file " + claimFile + " is not a claim file: " + e.what());
    return 3;
  } catch (...) {
    diag.ReportError(" SummaryReport()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

}  // namespace slv837i
