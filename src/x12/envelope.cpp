// The envelope writers and their counters.
#include "x12/envelope.h"

#include <cstdio>

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "x12/billing_provider_loops.h"
#include "x12/segment.h"
#include "x12/segment_writer.h"
#include "x12/taxonomy.h"

namespace slv837i {

namespace {

int16_t WriteUncounted(RunState& run, std::string segment) { return WriteASCIIOUT(run, segment); }

// A fixed-width ISA element: padded on the right with blanks, cut when longer.
std::string Fixed(std::string_view value, size_t width) {
  std::string text(value.substr(0, width));
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string InterchangeControlNumber(const RunState& run) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%09d", static_cast<int>(run.iBatchNumber));
  return digits;
}

int32_t GroupControlNumber(const RunState& run) { return run.iBatchNumber * 10000 + run.iGroupCount; }

int32_t TransactionSetControlNumber(const RunState& run) { return run.iBatchNumber * 10000 + run.iBatchCount; }

std::string TransactionSetControlText(const RunState& run) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(TransactionSetControlNumber(run)));
  return digits;
}

std::string BuildISA(const RunState& run) {
  const SubmitterRec& submitter = run.LastTop.submitter;
  const std::string& password = submitter.sISAPassword();
  std::string isa = "ISA*00*" + std::string(10, ' ');
  isa += "*" + std::string(password.empty() ? "00" : "01");
  isa += "*" + Fixed(CleanElement(password), 10);
  isa += "*ZZ*" + Fixed(CleanElement(submitter.sSubmitterId()), 15);
  isa += "*ZZ*" + Fixed(kReceiverId, 15);
  isa += "*" + run.sISADate.substr(2, 6);
  isa += "*" + run.sISATime;
  isa += "*]*00501*" + InterchangeControlNumber(run);
  isa += "*" + std::string(submitter.sAckRequested() == "Y" ? "1" : "0");
  isa += "*" + std::string(run.gbTestClaims ? "T" : "P");
  isa += "*:";
  return isa;
}

int16_t SetupSUBMITTER(RunState& run) {
  try {
    run.WriteLog("SetupSUBMITTER");
    DateTime now = run.clock.Now();
    run.sISADate = FormatYYYYMMDD(now.date);
    run.sISATime = FormatHHMM(now);
    run.LastTop.submitter.sReceiverId() = kReceiverId;
    std::string isa = BuildISA(run);
    run.WriteLog("@@ ISA Submitter");
    int16_t status = WriteUncounted(run, isa);
    if (status != 3) run.bInterchangeOpen = true;
    return status;
  } catch (...) {
    run.diag.ReportError(" SetupSUBMITTER() Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t SetupGROUP(RunState& run) {
  try {
    run.WriteLog("SetupGROUP()");
    run.WriteLog("Setting up GROUP...");
    ++run.iGroupCount;
    SubmitterRec& submitter = run.LastTop.submitter;
    submitter.sReceiverId() = kReceiverId;
    const std::string& sender = submitter.sGSSenderId().empty() ? submitter.sSubmitterId() : submitter.sGSSenderId();
    const std::string& receiver =
        submitter.sGSReceiverId().empty() ? submitter.sReceiverId() : submitter.sGSReceiverId();
    run.glControlNr = GroupControlNumber(run);
    run.WriteLog("@@ GS Group");
    Segment gs("GS");
    gs << "HC" << sender << receiver << run.sISADate << run.sISATime << std::to_string(run.glControlNr) << "X"
       << kImplementationGuide;
    return WriteUncounted(run, gs.Text());
  } catch (...) {
    run.diag.ReportError(" SetupGROUP() Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t SetUpBATCH(RunState& run) {
  try {
    run.WriteLog("SetUpBATCH()");
    const TopRecords& top = run.LastTop;
    const SubmitterRec& submitter = top.submitter;

    int16_t billingLevel = ValInt16(top.calcPref.sBillingLevel());
    run.bBillingAsPractice = billingLevel % 2 == 0;

    run.glSegmentCount = 0;
    ++run.iBatchCount;
    run.WriteLog("@@ ST Batch Header " + SignedText(billingLevel));
    run.glControlNr = TransactionSetControlNumber(run);
    LoopWriter loop(run);
    loop.Write(Segment("ST") << "837" << TransactionSetControlText(run) << kImplementationGuide);

    ++run.iBHTCount;
    DateTime now = run.clock.Now();
    char hhmmss[8];
    std::snprintf(hhmmss, sizeof hhmmss, "%02d%02d%02d", now.hour, now.minute, now.second);
    loop.Write(Segment("BHT") << "0019" << "00" << std::to_string(run.iBHTCount) << FormatYYYYMMDD(now.date) << hhmmss
                              << "CH");

    // 1000A submitter and its contact.
    loop.Write(Segment("NM1") << "41" << "2" << Name{Cut(submitter.sSubmitterName(), 35)}
                              << Identification{"46", submitter.sSubmitterId()});
    std::string phone = submitter.sContactPhone().empty() ? "0000000000"
                                                          : submitter.sContactPhoneArea() + submitter.sContactPhone();
    loop.Write(Segment("PER") << "IC" << submitter.sContactName() << "TE" << phone);

    // 1000B receiver: the clearinghouse, whatever the submitter record named.
    run.LastTop.submitter.sReceiverName() = kReceiverName;
    run.LastTop.submitter.sReceiverId() = kReceiverId;
    loop.Write(Segment("NM1") << "40" << "2" << kReceiverName << "" << "" << "" << "" << "46" << kReceiverId);

    // 2000A billing provider level and its specialty.
    run.iHLCount = 1;
    loop.Write(Segment("HL") << "1" << "" << "20" << "1");
    std::string taxonomy = PickTaxonomy(run, "2");
    const InsuranceRec& insurance = top.insurance;
    if (insurance.bPayer12B35 || insurance.bPayer12M35 || insurance.bPayerSKNY0 || insurance.bPayerSMOH0)
      taxonomy = run.bBillingAsPractice ? top.practice.sTaxonomy() : top.provider.sTaxonomy();
    if (taxonomy.empty()) taxonomy = "282N00000X";
    loop.Write(Segment("PRV") << "BI" << "PXC" << taxonomy);

    // 2010AA and 2010AB.
    if (loop.Failed()) return 3;
    return WriteBillingProviderLoops(run);
  } catch (...) {
    run.diag.ReportError(" SetUpBATCH() Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t WriteClaimTrailer(RunState& run) {
  if (run.miLinesWritten > 0) {
    run.WriteLog("WriteClaimTrailer()");
    ++run.giclaims_counted;
    run.WriteLog("giclaims_counted  ", Signed{run.giclaims_counted});
    run.miLinesWritten = 0;
    run.WriteLog("WriteClaimTrailer is Clearing the mClaim Record");
    run.mClaim.Clear();
  }
  return 0;
}

int16_t WriteBatchTrailer(RunState& run) {
  try {
    if (run.iClaimsInBatch < 1) {
      run.WriteLog("SE Record not written (no Claims)");
      return 0;
    }
    IncrementSegmentCount(run);
    run.WriteLog("@@ SE Batch Trailer (Transaction Set Trailer)");
    int16_t status =
        WriteUncounted(run, "SE*" + std::to_string(run.glSegmentCount) + "*" + TransactionSetControlText(run));
    if (status != 3) {
      run.glSegmentCount = 0;
      run.iClaimsInBatch = 0;
    }
    return status;
  } catch (...) {
    run.diag.ReportError(" WriteBatchTrailer() Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t WriteGroupTrailer(RunState& run) {
  try {
    run.WriteLog("WriteGroupTrailer()");
    if (run.iBatchCount < 1) {
      run.WriteLog("GE Record Not Written (No batches)");
      return 0;
    }
    run.WriteLog("@@ GE Group Trailer");
    int16_t status =
        WriteUncounted(run, "GE*" + std::to_string(run.iBatchCount) + "*" + std::to_string(GroupControlNumber(run)));
    if (status != 3) run.iBatchCount = 0;
    return status;
  } catch (...) {
    run.diag.ReportError(" WriteGroupTrailer() Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t WriteFileTrailer(RunState& run) {
  try {
    run.WriteLog("WriteFileTrailer()");
    if (run.iGroupCount <= 0) return 0;
    run.WriteLog("@@ IEA File Trailer");
    int16_t status = WriteUncounted(run, "IEA*" + std::to_string(run.iGroupCount) + "*" + InterchangeControlNumber(run));
    if (status != 3) {
      run.iGroupCount = 0;
      run.bInterchangeOpen = false;
    }
    return status;
  } catch (...) {
    run.diag.ReportError(" WriteFileTrailer() Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

}  // namespace slv837i
