// The shape every input record structure shares: a fixed sequence of text slots numbered from 0
// like the record's fields (slot 0 holds the record-type key), with a named accessor per slot.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace slv837i {

template <size_t N>
struct SlotRecord {
  static constexpr size_t kSlotCount = N;
  std::array<std::string, N> slot;

  // A record whose slot 0 is empty counts as not received.
  bool Received() const { return !slot[0].empty(); }
  void Clear() {
    for (std::string& s : slot) s.clear();
  }
  std::span<std::string> Slots() { return slot; }
};

}  // namespace slv837i

// Names slot n of a record: name() reads and writes it.
#define SLV837I_SLOT(n, name)                          \
  std::string& name() { return slot[n]; }              \
  const std::string& name() const { return slot[n]; }  \
  static constexpr size_t name##_slot = n;
