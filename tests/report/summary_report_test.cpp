// The summary report read back from small claim files of our own, as the host asks for it (key
// "9"): its text pages and its PDF (through pdftotext -layout) show the heading, the claims'
// first lines, therapy lines and totals.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "component/format_run.h"
#include "report/print_summary.h"
#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

std::string Joined(std::initializer_list<std::string> segments) {
  std::string file;
  for (const std::string& segment : segments) file += segment + "~";
  return file;
}

// A transaction of one billing provider with the claims given, in an interchange of batch 42.
std::string ClaimFile(const std::string& testIndicator, const std::string& claims) {
  return Joined({"ISA*00*          *00*          *ZZ*LKSD01         *ZZ*133052274      *261205*0800*]*00501*"
                 "000000042*0*" + testIndicator + "*:",
                 "GS*HC*LKSD01*133052274*20261205*0800*420001*X*005010X223A2", "ST*837*420001*005010X223A2",
                 "BHT*0019*00*1*20261205*080000*CH", "HL*1**20*1", "PRV*BI*PXC*282N00000X",
                 "NM1*85*2*LAKESIDE MEDICAL CENTER*****XX*1234567893", "REF*EI*391234567"}) +
         claims + Joined({"SE*30*420001", "GE*1*420001", "IEA*1*000000042"});
}

std::string Claim(const std::string& hl, const std::string& account, const std::string& amount,
                  std::initializer_list<std::string> lines, const std::string& codes = "") {
  std::string claim = Joined({"HL*" + hl + "*1*22*0", "SBR*P*18*******MA", "NM1*IL*1*DOE*JANE*Q***MI*123456789A",
                              "NM1*PR*2*MEDICARE*****PI*04402", "CLM*" + account + "*" + amount + "***13:A:1**A*Y*Y",
                              "HI*ABK:R079"});
  if (!codes.empty()) claim += codes + "~";
  claim += Joined({"NM1*71*1*LEE*ANNA****XX*1982736450", "REF*G2*SP100"});
  int n = 0;
  for (const std::string& line : lines)
    claim += Joined({"LX*" + std::to_string(++n), line, "DTP*472*D8*2026120" + std::to_string(n)});
  return claim;
}

// The text with every run of blanks made one blank: pdftotext lays out columns with blanks of its
// own choosing.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

std::string PdfText(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + path + "' -").c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
  return text;
}

class SummaryReportTest : public ::testing::Test {
 protected:
  SummaryReportTest() {
    format.run.clock.Fix(DateTime{Date{2026, 12, 5}, 8, 0, 0});
    format.HereIsAMessage("1", folder.Path());
    format.HereIsAMessage("2", "CLAIMS.837");
  }

  // Writes the claim file and asks for report 1, as the host does after a run.
  int16_t Report(const std::string& claimFile) {
    WriteFile(folder.File("CLAIMS.837"), claimFile);
    return format.HereIsAMessage("9", "1");
  }
  std::string Text() const { return ReadFile(folder.File("CLAIMS.837.summary.txt")); }
  std::string Pdf() const { return PdfText(folder.File("CLAIMS.837.summary.pdf")); }
  bool NoReport() const {
    return !std::filesystem::exists(folder.File("CLAIMS.837.summary.txt")) &&
           !std::filesystem::exists(folder.File("CLAIMS.837.summary.pdf"));
  }

  TempFolder folder;
  FormatRun format;
};

TEST_F(SummaryReportTest, ATestInterchangeWithTwoClaimsAndTheirTotals) {
  const std::string claims =
      Claim("2", "ACC100", "100", {"SV2*0450*HC:99283*100*UN*1"}) +
      Claim("3", "ACC200", "50.5",
            {"SV2*0420*HC:97110:GP*20.5*UN*2", "SV2*0420*HC:97140:GP:KX*20*UN*1", "SV2*0300*HC:80053*10*UN*1"},
            "HI*BH:35:D8:20261116*BH:28:D8:20261201~HI*BE:50:::0");
  ASSERT_EQ(Report(ClaimFile("T", claims)), 0);
  EXPECT_EQ(format.GetAMessage(1), "END");

  const std::string text = Text();
  const std::string expected[] = {
      "NEIC Instit. Billing Summary Report (ANSI 5010 A1)  ** TEST **",
      "Submitter: LKSD01   Submission#:  42",
      "Provider: 1234567893 LAKESIDE MEDICAL CENTER",
      "** ZERO VISIT **",
      "PT Start(35): 111626  PT Visits(50): 0",
      "Claims:  2  Charges:  4    Amount: $150.50",
      "File Totals:   Claims:  2  Charges:  4    Amount: $150.50",
  };
  const std::string pdf = Squeezed(Pdf());
  for (const std::string& line : expected) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(pdf.find(Squeezed(line)), std::string::npos) << line << " in\n" << pdf;
  }
  // The three lines of the second claim: account, name, policy and payer on the first only.
  const size_t first = text.find("ACC200");
  ASSERT_NE(first, std::string::npos);
  const size_t end = text.find("\n", first);
  const std::string firstLine = text.substr(first, end - first);
  EXPECT_EQ(firstLine.substr(16, 12), "DOE, JANE Q.");
  EXPECT_EQ(firstLine.substr(38, 10), "123456789A");
  EXPECT_EQ(firstLine.substr(52, 11), "120126 0420");
  EXPECT_EQ(firstLine.substr(102, 6), "120126") << "the re-evaluation date";
  EXPECT_EQ(firstLine.substr(117, 1), "P");
  EXPECT_EQ(firstLine.substr(121, 14), "04402 MEDICARE");
  const size_t second = end + 1, third = text.find("\n", second) + 1;
  EXPECT_EQ(text.substr(second, 63), std::string(52, ' ') + "120226 0420");
  EXPECT_EQ(text.substr(third, 63), std::string(52, ' ') + "120326 0300");
  EXPECT_EQ(text.find("ACC200", end), std::string::npos);
}

TEST_F(SummaryReportTest, ALongFileFillsSeveralPagesEachWithItsHeading) {
  std::string claims;
  for (int i = 0; i < 80; ++i)
    claims += Claim(std::to_string(i + 2), "ACC" + std::to_string(i), "10", {"SV2*0450*HC:99283*10*UN*1"});
  ASSERT_EQ(Report(ClaimFile("P", claims)), 0);
  const std::string text = Text();
  size_t pages = 1, headings = 0;
  for (char c : text) pages += c == '\f';
  for (size_t p = text.find("Report Date: 12/05/2026 08:00"); p != std::string::npos;
       p = text.find("Report Date:", p + 1))
    ++headings;
  EXPECT_EQ(pages, 2u);
  EXPECT_EQ(headings, pages);
  EXPECT_NE(text.find("Page:  2"), std::string::npos);
  EXPECT_EQ(text.find(" ** TEST **"), std::string::npos);
  EXPECT_NE(Squeezed(Pdf()).find("Page: 2"), std::string::npos);
}

TEST_F(SummaryReportTest, OnlyReportOneIsOffered) {
  WriteFile(folder.File("CLAIMS.837"), ClaimFile("P", Claim("2", "ACC1", "10", {"SV2*0450*HC:99283*10*UN*1"})));
  EXPECT_EQ(format.HereIsAMessage("9", "2"), 3);
  EXPECT_EQ(format.GetAMessage(1), " 3//Doesn't offer a report with Number:  2//");
  EXPECT_TRUE(NoReport());
  EXPECT_EQ(format.HereIsAMessage("8", ""), 1);
  EXPECT_EQ(format.GetAMessage(1), " 1//Summary//");
}

TEST_F(SummaryReportTest, AMissingOrEmptyClaimFileGivesNoReport) {
  EXPECT_EQ(format.HereIsAMessage("9", "1"), 3);
  EXPECT_EQ(format.GetAMessage(1), " 3//SLV_NEIC_I5_Format.Dll SummaryReport()  Error:  53 File not found//");
  EXPECT_TRUE(NoReport());
  EXPECT_EQ(Report(""), 3);
  EXPECT_EQ(format.GetAMessage(1), " 3//The claim file " + folder.File("CLAIMS.837") + " is empty: no report//");
  EXPECT_TRUE(NoReport());
}

// Claim files the formatter never writes, as the fuzzer found them: an interchange number too large
// for any integer is shown as it stands; an amount past what Currency holds is the report's
// Overflow error, reported, with no report left behind.
TEST_F(SummaryReportTest, NumbersPastTheirRangeAreShownOrReported) {
  ASSERT_EQ(Report(ClaimFile("P", Claim("2", "ACC1", "10", {"SV2*0450*HC:99283*1E300*UN*1"}))), 3);
  EXPECT_EQ(format.GetAMessage(1), " 3//SLV_NEIC_I5_Format.Dll SummaryReport()  Error:  6 Overflow//");
  EXPECT_TRUE(NoReport());

  std::string file = ClaimFile("P", Claim("2", "ACC1", "10", {"SV2*0450*HC:99283*10*UN*1"}));
  file.replace(file.find("*000000042*"), 11, "*11111111111111111111111*");
  ASSERT_EQ(Report(file), 0);
  EXPECT_NE(Text().find("Submission#: 11111111111111111111111 "), std::string::npos);
}

}  // namespace
}  // namespace slv837i
