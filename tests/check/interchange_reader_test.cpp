// Reading an interchange: its delimiters come from its ISA, wrapping and line breaks between
// segments do not change what is read, and what is no interchange stops the reading with a reason.
#include "check/interchange_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange_fixture.h"

namespace slv837i {
namespace {

std::vector<std::string> Segments(const std::string& text) {
  check::InterchangeReader reader(check::MemorySource(text));
  std::vector<std::string> segments;
  check::FileSegment segment;
  while (reader.Next(segment)) segments.push_back(segment.text);
  return segments;
}

// The file in 80-column lines, each ended by CR LF, as the formatter wraps its claim files.
std::string Wrapped(const std::string& text) {
  std::string wrapped;
  for (size_t at = 0; at < text.size(); at += 80) wrapped += text.substr(at, 80) + "\r\n";
  return wrapped;
}

TEST(InterchangeReaderTest, WrappingAndLineBreaksBetweenSegmentsChangeNothing) {
  const std::string text = testing::Interchange(testing::Join({testing::Header(), testing::Claim(2, "ACC1")}));
  const std::vector<std::string> plain = Segments(text);
  ASSERT_GT(plain.size(), 30u);
  EXPECT_EQ(plain.front().substr(0, 4), "ISA*");
  EXPECT_EQ(plain.back(), "IEA*1*000000042");
  EXPECT_EQ(Segments(Wrapped(text)), plain) << "80-column CR LF lines (the ISA crosses column 80)";
  std::string perLine = text;
  for (size_t at = 0; (at = perLine.find('~', at)) != std::string::npos; at += 2) perLine.insert(at + 1, "\n");
  EXPECT_EQ(Segments(perLine), plain) << "a line break after each terminator";
  std::string newlineTerminated = text;
  for (char& c : newlineTerminated)
    if (c == '~') c = '\n';
  EXPECT_EQ(Segments(newlineTerminated), plain) << "the line break as the terminator";
}

TEST(InterchangeReaderTest, TheDelimitersAreThoseOfTheIsa) {
  std::string text = testing::Interchange(testing::Header());
  for (char& c : text) {
    if (c == '*') c = '|';
    else if (c == '~') c = '!';
    else if (c == ':') c = '^';
  }
  check::InterchangeReader reader(check::MemorySource(text));
  EXPECT_EQ(reader.delimiters().element, '|');
  EXPECT_EQ(reader.delimiters().segment, '!');
  EXPECT_EQ(reader.delimiters().component, '^');
  EXPECT_EQ(reader.delimiters().repetition, ']');
  check::FileSegment segment;
  ASSERT_TRUE(reader.Next(segment));
  EXPECT_EQ(segment.Id(), "ISA");
  EXPECT_EQ(segment.elements.size(), 17u);
  ASSERT_TRUE(reader.Next(segment));
  EXPECT_EQ(segment.Element(8), "005010X223A2");
}

TEST(InterchangeReaderTest, WhatIsNoInterchangeStopsWithItsReason) {
  const std::string good = testing::Interchange(testing::Header());
  const std::string isa = good.substr(0, good.find("GS*"));
  struct Case {
    std::string name, text, reason;
  };
  const std::vector<Case> cases = {
      {"empty", "", "does not begin with an ISA"},
      {"a billing run", "CLINIC//0001//1000\t1000//P1//CLINIC\n", "does not begin with an ISA"},
      {"random bytes", std::string("\x7f\x45\x4c\x46\x02\x01", 6), "does not begin with an ISA"},
      {"a cut ISA", good.substr(0, 50), "truncated"},
      {"no terminator after the ISA", good.substr(0, isa.size() - 1), "truncated"},
      {"a cut last segment", good.substr(0, good.size() - 3), "no segment terminator"},
      {"a binary byte", isa + "GS*HC*\x01*X~", "binary data"},
      {"a NUL byte", isa + std::string("GS*HC\0*X~", 9), "binary data"},
      {"a segment of more than a megabyte", isa + "NTE*" + std::string(1 << 20, 'A') + "~", "longer than a megabyte"},
      {"a letter as element separator", "ISAX00X", "wrong delimiters"},
      {"one character for two delimiters", isa.substr(0, isa.size() - 2) + "*~", "wrong delimiters"},
  };
  for (const Case& c : cases) {
    try {
      check::InterchangeReader reader(check::MemorySource(c.text));
      check::FileSegment segment;
      while (reader.Next(segment)) {
      }
      ADD_FAILURE() << c.name << ": read to its end";
    } catch (const check::UnreadableInterchange& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

// Envelopes that do not nest or are missing stop the check too, with the segment that shows it.
TEST(InterchangeReaderTest, EnvelopesThatDoNotNestStopTheCheck) {
  const check::ClaimChecker checker;
  const std::string good = testing::Interchange(testing::Join({testing::Header(), testing::Claim(2, "ACC1")}));
  struct Case {
    std::string name, text, reason;
  };
  const std::vector<Case> cases = {
      {"no IEA", good.substr(0, good.rfind("IEA*")), "no IEA"},
      {"no SE", good.substr(0, good.find("SE*")) + good.substr(good.find("GE*")), "no SE"},
      {"an ST inside an ST", good.substr(0, good.find("HL*2")) + "ST*837*9~" + good.substr(good.find("HL*2")),
       "inside the set"},
      {"two ISAs", good.substr(0, good.find("GS*")) + good, "inside the interchange"},
      {"a segment after the IEA", good + "NM1*85*2*X~", "outside an interchange"},
  };
  for (const Case& c : cases) {
    try {
      testing::CheckText(checker, c.text);
      ADD_FAILURE() << c.name << ": checked to its end";
    } catch (const check::UnreadableInterchange& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace slv837i
