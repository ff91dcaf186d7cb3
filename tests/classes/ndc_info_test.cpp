// NDCInfo and NDCInfoArray as a host sees them (public headers only).
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "slv837i/ndc_info.h"

namespace slv837i {
namespace {

NDCInfo Ndc(const char* code, const char* price = "", const char* quantity = "", const char* measurement = "",
            const char* prescription = "") {
  return NDCInfo{code, price, quantity, measurement, prescription};
}

TEST(NDCInfoArray, FillMe) {
  struct Case {
    const char* text;
    std::array<NDCInfo, 3> expected;
  };
  const Case cases[] = {
      {"00002143380-1.5-2-UN-RX1;00009", {Ndc("00002143380", "1.5", "2", "UN", "RX1"), Ndc("00009"), NDCInfo{}}},
      {";B-2;C;D", {Ndc("B", "2"), Ndc("C"), NDCInfo{}}},  // empty first entry, fourth ignored
      {"A;B;C;D", {Ndc("A"), Ndc("B"), Ndc("C")}},
      {"A;;C", {Ndc("A"), Ndc("C"), NDCInfo{}}},
      {"A-.-3", {Ndc("A", ".", "3"), NDCInfo{}, NDCInfo{}}},  // items are taken as they stand
      {"A-1-2-ML-RX-extra", {Ndc("A", "1", "2", "ML", "RX"), NDCInfo{}, NDCInfo{}}},
      {"", {NDCInfo{}, NDCInfo{}, NDCInfo{}}},
  };
  for (const Case& c : cases) {
    NDCInfoArray array;
    array.Fill_Me(c.text);
    for (int16_t n = 1; n <= 3; ++n) EXPECT_EQ(array.GetNDCInfo(n), c.expected[n - 1]) << c.text << " member " << n;
  }
}

TEST(NDCInfoArray, FillMeSetsOnlyTheItemsAnEntryHas) {
  NDCInfoArray array;
  array.GetNDCInfo(1) = Ndc("OLD", "9", "9", "OLD", "OLD");
  array.GetNDCInfo(2) = Ndc("KEEP");
  array.Fill_Me("NEW-1");
  EXPECT_EQ(array.GetNDCInfo(1), Ndc("NEW", "1", "9", "OLD", "OLD"));
  EXPECT_EQ(array.GetNDCInfo(2), Ndc("KEEP"));

  array.Empty_Me();
  for (int16_t n = 1; n <= 3; ++n) EXPECT_EQ(array.GetNDCInfo(n), NDCInfo{});
}

TEST(NDCInfoArray, PositionsOutsideOneToThreeAreTheIndexError) {
  NDCInfoArray array;
  EXPECT_THROW(array.GetNDCInfo(0), std::runtime_error);
  EXPECT_THROW(array.GetNDCInfo(4), std::runtime_error);
  array.GetNDCInfo(3).sQuantity = "2";  // shared member
  EXPECT_EQ(array.GetNDCInfo(3).sQuantity, "2");
  array.GetNDCInfo(3).EmptyMe();
  EXPECT_EQ(array, NDCInfoArray{});
}

}  // namespace
}  // namespace slv837i
