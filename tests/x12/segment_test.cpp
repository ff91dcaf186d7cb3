// Building a segment: elements and composites cleaned of the X12 delimiters, trailing empty
// components left out, and segments of any length kept whole.
#include "x12/segment.h"

#include <gtest/gtest.h>

#include <string>

namespace slv837i {
namespace {

TEST(SegmentTest, ElementsAndCompositesAreCleanedOfTheDelimiters) {
  struct Case {
    Segment segment;
    const char* text;
  };
  const std::string components[] = {"HC", "99213", "", "2*5", "", ""};
  Case cases[] = {
      {Segment("REF") << "EI" << "12~3*4:5]6", "REF*EI*123456"},
      {Segment("NM1") << "" << "~*:]", "NM1**"},
      {Segment("CLM").Empty(3) << "X", "CLM****X"},
      {Segment("HI") << Composite{{"ABK", "E119", "", ""}}, "HI*ABK:E119"},
      {Segment("HI") << Composite{{"BF", "", "~"}}, "HI*BF"},
      {Segment("SV2").Components(components, 6), "SV2*HC:99213::25"},
      {Segment("SV2").Components(components, 2) << "", "SV2*HC:99213*"},
  };
  for (Case& c : cases) EXPECT_EQ(c.segment.Text(), c.text);
}

// A segment longer than the room it is built in keeps every element, cleaned, in order; its text
// can be changed and built on afterwards.
TEST(SegmentTest, ALongSegmentIsKeptWhole) {
  const std::string note(150, 'N');
  std::string dirty;
  for (int i = 0; i < 60; ++i) dirty += "ab~*";
  Segment nte("NTE");
  nte << "ADD" << note << dirty << Composite{{"X", note}};
  std::string cleaned;
  for (int i = 0; i < 60; ++i) cleaned += "ab";
  const std::string expected = "NTE*ADD*" + note + "*" + cleaned + "*X:" + note;
  EXPECT_EQ(nte.Text(), expected);
  nte.Text() += "*";
  nte << "END";
  EXPECT_EQ(nte.Text(), expected + "**END");

  // Past the room exactly at an element's start, and one character into it.
  for (size_t length : {size_t{235}, size_t{236}, size_t{240}, size_t{241}}) {
    const std::string value(length, 'V');
    Segment seg("AB");
    seg << value << "tail";
    EXPECT_EQ(seg.Text(), "AB*" + value + "*tail") << length;
  }
}

}  // namespace
}  // namespace slv837i
