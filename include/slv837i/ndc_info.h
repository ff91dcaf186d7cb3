// NDCInfo and NDCInfoArray: up to three National Drug Code entries of a service line, filled from
// one text of the host and written with the line.
//
// The NDC text holds up to three entries separated by ";"; each entry holds up to five items
// separated by "-": code, unit price, quantity, unit of measurement, prescription number (so the
// drug code itself comes without hyphens). Entries and items are taken as they stand.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace slv837i {

class NDCInfo {
 public:
  std::string sNDCCode;
  std::string sUnitPrice;
  std::string sQuantity;
  std::string sMeasurement;
  std::string sPrescriptionNr;

  // All five texts empty.
  void EmptyMe();

  bool operator==(const NDCInfo&) const = default;
};

class NDCInfoArray {
 public:
  // Three empty members at positions 1 to 3.
  NDCInfoArray();

  // EmptyMe on positions 1 to 3.
  void Empty_Me();

  // The member at position n (1 to 3), shared: changes made through it change the array. Any
  // other n raises an error derived from std::runtime_error, "Subscript out of range".
  NDCInfo& GetNDCInfo(int16_t n);
  const NDCInfo& GetNDCInfo(int16_t n) const;

  // Fills the members from an NDC text. Only the first three entries are looked at; each
  // non-empty one fills the next member (the first non-empty entry member 1, and so on), and
  // sets only the items the entry has. Members are not emptied first: callers empty the array
  // before filling it.
  void Fill_Me(const std::string& str);

  bool operator==(const NDCInfoArray&) const = default;

 private:
  std::array<NDCInfo, 3> members_;  // positions 1 to 3
};

}  // namespace slv837i
