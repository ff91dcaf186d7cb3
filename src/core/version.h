// The component's name and version as the host and the log see them.
#pragma once

#include <string>

#include "core/version_numbers.h"

namespace slv837i {

inline constexpr const char* kComponentName = "SLV_NEIC_I5_Format";

// Major, minor and revision joined by ".", for example "2408.28.3".
inline std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

}  // namespace slv837i
