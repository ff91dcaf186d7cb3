// The directory the component was loaded from (the library's, or the executable's when linked
// in statically): where its settings and configuration files live. SLV837I_HOME overrides it.
#pragma once

#include <string>

namespace slv837i {

std::string ComponentDirectory();

}  // namespace slv837i
