// HereIsAMessage: the settings and commands the host sends by key, the capability strings of
// "BCM-1", and the checks that the output folder and file were named.
#include <array>

#include "component/format_run.h"
#include "core/number_text.h"
#include "records/split_fields.h"
#include "report/print_summary.h"
#include "refdata/db_login.h"

namespace slv837i {

namespace {

// Capability strings announced to the billing component manager after the version string.
constexpr std::array<std::string_view, 15> kCapabilityStrings = {
    "BCM//0010//E~NEIC (WEBMD) Institutional 837 (ANSI 5010 A1)~1~0~A",
    "BCM//0011//~NOBILLINGPOBOX~",
    "BCM//0011//~VOIDADJ~",
    "BCM//0011//~NDC_VALIDATEALL~",
    "BCM//0020//1603~Billing Code~Field 2~Field 3~Field 4~Field 5",
    "BCM//0020//1630~Billing ID~Field 2~Field 3~Field 4~Field 5",
    "BCM//0020//1604~Billing ID~Clia#~Locator Code~Field 4~Field 5",
    "BCM//0020//1605~Payor Organization#~Field 2~Show HCPCS (Y/N)~Default Patient Status~Rate Code Y/N?~HMO Medicare Risk? Y/N",
    "BCM//0020//1606~Billing Code~Field 2~Field 3~Field 4~Field 5",
    "BCM//0020//1608~Billing Code~Field 2~Field 3~Field 4~Field 5",
    "BCM//0020//1609~Billing ID~UB92 Type Of Bill~Priority of Admission/Visit~Admission Source~Site#~Locator Code~Category Of Service#~Override NPI With Legacy?",
    "BCM//0020//1610~Billing Code~Extra Modifiers~PT/OT/SP/CARDIAC~Alt. Rev. Code~Clinical Trial#",
    "BCM//0020//1611~Billing ID~Medicare Part B#~UB92 Type Of Bill~Override NPI with Legacy? Y/N~Field 5",
    "BCM//0020//1612~Billing ID~Override NPI with Legacy? Y/N~Field 3~Field 4~Field 5",
    "BCM//0020//1613~Billing Code~Field 2~Field 3~Field 4~Field 5",
};

}  // namespace

// The keys, compared exactly in this order; each action returns the call's result.
const FormatRun::HostKey FormatRun::kHostKeys[] = {
    {"1", &FormatRun::KeyOutputPath},
    {"2", &FormatRun::KeyOutputFile},
    {"3", &FormatRun::KeyFatalError},
    {"4", &FormatRun::KeyOffsets},
    {"5", &FormatRun::KeyLogLevel},
    {"6", &FormatRun::KeyTestClaims},
    {"7", &FormatRun::KeyPrinter},
    {"8", &FormatRun::KeyListReports},
    {"9", &FormatRun::KeyReport},
    {"BCM-1", &FormatRun::KeyCapabilities},
    {"CONNECTIONSTRING", &FormatRun::KeyConnectionString},
    {"BATCHROWID", &FormatRun::KeyBatchRowId},
    {"SOLVANEUSER", &FormatRun::KeyUser},
    {"VER", &FormatRun::KeyVersion},
    {"HOW_MANY_CLAIMS", &FormatRun::KeyHowManyClaims},
};

int16_t FormatRun::HereIsAMessage(const std::string& sMsgNr, const std::string& sMsg) {
  try {
    run.diag.gMsgArray.ClearMessageArray();
    for (const HostKey& hostKey : kHostKeys)
      if (sMsgNr == hostKey.key) return (this->*hostKey.action)(sMsg);
    return run.diag.gMsgArray.Status();  // any other key is ignored
  } catch (...) {
    msErrorMsg = run.diag.ReportError("  HereIsAMessage()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t FormatRun::KeyOutputPath(const std::string& sMsg) {
  run.gsOutputPath = sMsg;
  return 0;
}

int16_t FormatRun::KeyOutputFile(const std::string& sMsg) {
  if (!HaveOutputPath()) return 3;
  // The claim file is a file of the output folder: a name that leaves it or names none is
  // refused, as if it had not been sent.
  if (sMsg.empty() || sMsg == "." || sMsg == ".." || sMsg.find('/') != std::string::npos ||
      sMsg.find('\0') != std::string::npos) {
    run.diag.AddToMessageArray(MessageQueue::kError, "The claim file name \"" + sMsg +
                                                         "\" is not a plain file name of the output folder:"
                                                         " no claim file name is set");
    return 1;
  }
  run.gsASCIIFilenm = run.gsOutputPath + "/" + sMsg;
  return 0;
}

int16_t FormatRun::KeyFatalError(const std::string& sMsg) {
  run.gbThereWasAFatalError = sMsg == "Y";
  return 0;
}

// Two offsets: characters 1-4 (negated when character 5 is "-") and 6-9 (negated when
// character 10 is "-"). Shorter values are ignored.
int16_t FormatRun::KeyOffsets(const std::string& sMsg) {
  if (sMsg.size() > 9) {
    run.sngOffset1 = static_cast<float>(Val(sMsg.substr(0, 4)) * (sMsg[4] == '-' ? -1 : 1));
    run.sngOffset2 = static_cast<float>(Val(sMsg.substr(5, 4)) * (sMsg[9] == '-' ? -1 : 1));
  }
  return 0;
}

int16_t FormatRun::KeyPrinter(const std::string& sMsg) {
  if (SelectPrinter(sMsg) || sMsg.empty()) return 0;
  run.diag.AddToMessageArray(MessageQueue::kError, UnknownPrinterText(sMsg, printers->DeviceNames()));
  return 1;
}

int16_t FormatRun::KeyListReports(const std::string&) {
  run.diag.AddToMessageArray(MessageQueue::kReply, "Summary");
  return run.diag.gMsgArray.Status();
}

int16_t FormatRun::KeyReport(const std::string& sMsg) {
  ChooseReport(sMsg);
  return run.diag.gMsgArray.Status();
}

int16_t FormatRun::KeyCapabilities(const std::string&) {
  GetBillingComponentManager();
  return run.diag.gMsgArray.Status();
}

int16_t FormatRun::KeyConnectionString(const std::string& sMsg) {
  OpenDatabase(sMsg);
  return 0;
}

int16_t FormatRun::KeyBatchRowId(const std::string& sMsg) {
  run.gsBatchRowID = sMsg;
  return 0;
}

int16_t FormatRun::KeyUser(const std::string& sMsg) {
  run.gsUserName = sMsg;
  return run.diag.gMsgArray.Status();
}

int16_t FormatRun::KeyVersion(const std::string&) {
  run.diag.AddToMessageArray(MessageQueue::kReply, VersionText());
  return run.diag.gMsgArray.Status();
}

int16_t FormatRun::KeyHowManyClaims(const std::string&) {
  run.diag.AddToMessageArray(MessageQueue::kReply, "TOTALCLAIMS//" + std::to_string(run.glTotalClaims) + "//");
  return run.diag.gMsgArray.Status();
}

int16_t FormatRun::KeyLogLevel(const std::string& sMsg) {
  LogFile& log = run.diag.log;
  if (sMsg != "1" && sMsg != "2") {
    log.giLogLevel = 0;  // an open log stays open
    return 0;
  }
  log.giLogLevel = sMsg == "1" ? 1 : 2;
  OpenLog();
  run.WriteLog(std::string(" >>>>> gbDBConnectionIsGood = ") + BoolText(run.gbDBConnectionIsGood));
  return 0;
}

// The value holds the first and the last claim number, "//"-separated. A value of fewer than two
// fields is an error; the window is then left as it was.
int16_t FormatRun::KeyTestClaims(const std::string& sMsg) {
  std::vector<std::string> fields;
  SplitFields(sMsg, fields);
  if (fields.size() < 2) throw RunError::SubscriptOutOfRange();
  int16_t starting = fields[0].empty() ? 0 : ValInt16(fields[0]);
  int16_t ending = fields[1].empty() ? 0 : ValInt16(fields[1]);
  run.giTestClaims_Starting = starting;
  run.giTestClaims_Ending = ending;
  if (ending == 0) {
    run.gbTestClaims = false;
  } else {
    run.gbTestClaims = true;
    if (run.giTestClaims_Starting == 0) run.giTestClaims_Starting = 1;
  }
  return 0;
}

bool FormatRun::SelectPrinter(const std::string& sMsg) {
  run.gsSelectedPrinter = sMsg;
  if (sMsg.empty()) return false;
  for (const std::string& name : printers->DeviceNames()) {
    if (name == sMsg) {
      currentPrinter = name;
      return true;
    }
  }
  return false;
}

void FormatRun::ChooseReport(const std::string& sMsg) {
  DeleteLog();
  run.giReportNr = ValInt16(sMsg);
  if (run.giReportNr == 0) return;
  if (run.giReportNr == 1) {
    PrintSummaryReport(run.diag, run.gsASCIIFilenm, run.clock.Now(), *printers, currentPrinter);
    return;
  }
  run.diag.AddToMessageArray(MessageQueue::kError,
                             "Doesn't offer a report with Number: " + SignedText(run.giReportNr));
}

void FormatRun::OpenDatabase(const std::string& sMsg) {
  run.gsConnectionString = BuildConnectionString(sMsg, ReadDatabaseLogin());
  refdata.OpenHostDatabase();
}

void FormatRun::GetBillingComponentManager() {
  MessageQueue& queue = run.diag.gMsgArray;
  try {
    queue.ClearMessageArray();
    queue.AddToMessageArray(MessageQueue::kReply, "BCM//0005//" + VersionText());
    for (std::string_view text : kCapabilityStrings) queue.AddToMessageArray(MessageQueue::kReply, std::string(text));
  } catch (...) {
    run.diag.ReportErrorWithBox(" GetBillingComponentManager()  Error: ", AsRunError(std::current_exception()));
  }
}

bool FormatRun::HaveOutputPath() {
  try {
    if (run.gsOutputPath != "?") return true;
    run.diag.AddToMessageArray(MessageQueue::kError, "Output Path was not set. " + run.gsDllName() +
                                                         " doesn't know where to read/write files");
    return false;
  } catch (...) {
    run.diag.ReportError(" had a problem in HaveOutputPath()  Error:", AsRunError(std::current_exception()));
    return false;
  }
}

bool FormatRun::HaveASCIIFilenm() {
  try {
    if (run.gsASCIIFilenm != "?") return true;
    run.diag.AddToMessageArray(MessageQueue::kError, "ASCII file name and path were not set. " +
                                                         run.gsDllName() + " doesn't know what file to read/write.");
    return false;
  } catch (...) {
    run.diag.ReportError(" had a problem in HaveASCIIFilenm()  Error:", AsRunError(std::current_exception()));
    return false;
  }
}

}  // namespace slv837i
