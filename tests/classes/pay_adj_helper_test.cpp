// PayAdjHelper as a host sees it: reading and merging adjustment-code texts (public headers only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slv837i/currency.h"
#include "slv837i/pay_adj_helper.h"

namespace slv837i {
namespace {

PaymentAdjStruct Entry(const char* group, const char* reason, const char* amount, double units) {
  return PaymentAdjStruct{group, reason, Currency::FromText(amount), units};
}

TEST(PayAdjHelper, ParseThePaymentAdjCodeStructs) {
  struct Case {
    const char* text;
    std::vector<PaymentAdjStruct> expected;
  };
  const Case cases[] = {
      {"", {PaymentAdjStruct{}}},
      {"CO|45", {PaymentAdjStruct{}}},
      {"CO|45|10|1|PR|1", {Entry("CO", "45", "10", 1)}},  // the incomplete second entry is ignored
      {"CO|45|10.5|2|PR|1|20|1", {Entry("CO", "45", "10.5", 2), Entry("PR", "1", "20", 1)}},
      {"CO|45|12abc|3.5u", {Entry("CO", "45", "12", 3.5)}},  // leading numeric part
      {"CO|45|abc|.", {Entry("CO", "45", "0", 0)}},          // no number, and a placeholder dot
      {"CO|45|1.23456|1e2", {Entry("CO", "45", "1.2346", 100)}},
      {"CO|45|-3.25|-1", {Entry("CO", "45", "-3.25", -1)}},
      {"CO|45|10|1|", {Entry("CO", "45", "10", 1)}},  // a trailing separator adds nothing
  };
  PayAdjHelper helper;
  for (const Case& c : cases) {
    std::vector<PaymentAdjStruct> parsed{Entry("OLD", "1", "1", 1), Entry("OLD", "2", "2", 2)};
    std::string text = c.text;
    helper.ParseThePaymentAdjCodeStructs(text, parsed);
    EXPECT_EQ(parsed, c.expected) << c.text;
    EXPECT_EQ(text, c.text);
  }
}

TEST(PayAdjHelper, AddThePaymentAdjCodes) {
  struct Case {
    const char* total;
    const char* detail;
    const char* expected;
  };
  const Case cases[] = {
      {"CO|45|10|1", "PR|1|20|1", "CO|45|10|1|PR|1|20|1"},
      {"PR|1|20|1", "CO|45|10|1", "CO|45|10|1|PR|1|20|1"},
      {"CO|45|10.25|1", "CO|45|10.25|1", "CO|45|20.5|2"},
      {"CO|45|10.50|1.0", "PR|1|0.50|0", "CO|45|10.5|1|PR|1|0.5|0"},  // shortest plain numbers
      {"PR|1|5|1|CO|45|1|1", "PR|2|7|1", "CO|45|1|1|PR|1|5|1|PR|2|7|1"},
      {"OA|23|1|1", "CO|45|2|1", "CO|45|2|1|OA|23|1|1"},
      {"PR|1|5|1", "co|45|2|1", "PR|1|5|1|co|45|2|1"},  // lower case sorts after upper case
      {"CO|45|1|1", "CO|46|2|1|co|45|3|1", "CO|45|1|1|CO|46|2|1|co|45|3|1"},
      {"", "PR|1|20|1|CO|45|10|1", "CO|45|10|1|PR|1|20|1"},
      {"", "CO|45|10|1|CO|45|5|1", "CO|45|15|2"},  // entries of one text merge as well
      {"CO|45|-5|1", "CO|45|2|0", "CO|45|-3|1"},
      {"CO|1|0|0.1", "CO|1|0|0.2", "CO|1|0|0.3"},
      {"CO|1|1|1", "CO|1|-1|-1", "CO|1|0|0"},
      {"CO|45|10|1", "", "CO|45|10|1"},
      {"not parsed", "", "not parsed"},  // an empty detail leaves the total as it is
      {"", "PR|1", ""},                  // no complete entry
      {"kept", "|45|10|1", "kept"},      // no entry has a group
  };
  PayAdjHelper helper;
  for (const Case& c : cases) {
    std::string total = c.total;
    std::string detail = c.detail;
    helper.AddThePaymentAdjCodes(total, detail);
    EXPECT_EQ(total, c.expected) << c.total << " + " << c.detail;
    EXPECT_EQ(detail, c.detail);
  }
}

TEST(PayAdjHelper, LogsEachCallAndQueuesAnErrorWithoutChangingTheTotal) {
  std::vector<std::string> log;
  std::vector<std::string> errors;
  PayAdjHelper helper([&log](const std::string& line) { log.push_back(line); },
                      [&errors](const std::string& text) { errors.push_back(text); }, "HOST.Dll");

  std::string total = "CO|45|10|1";
  helper.AddThePaymentAdjCodes(total, "");
  EXPECT_EQ(log, std::vector<std::string>{"AddThePaymentAdjCodes()"});
  EXPECT_TRUE(errors.empty());

  // Two amounts whose sum lies beyond the range of Currency.
  total = "CO|45|900000000000000|1";
  helper.AddThePaymentAdjCodes(total, "CO|45|900000000000000|1");
  EXPECT_EQ(total, "CO|45|900000000000000|1");
  EXPECT_EQ(errors, std::vector<std::string>{"HOST.Dll AddThePaymentAdjCodes()  6 Overflow"});
  EXPECT_EQ(log.size(), 2u);
}

TEST(PayAdjHelper, ErrorTextNamesTheComponentByDefault) {
  std::vector<std::string> errors;
  PayAdjHelper helper(LogLineSink{}, [&errors](const std::string& text) { errors.push_back(text); });
  std::string total = "CO|45|1|1e400";
  helper.AddThePaymentAdjCodes(total, "PR|1|1|1");
  EXPECT_EQ(total, "CO|45|1|1e400");
  EXPECT_EQ(errors, std::vector<std::string>{"SLV_NEIC_I5_Format.Dll AddThePaymentAdjCodes()  6 Overflow"});
}

}  // namespace
}  // namespace slv837i
