// Locating the component's own directory.
#include "core/component_directory.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace slv837i {

std::string ComponentDirectory() {
  if (const char* home = std::getenv("SLV837I_HOME"); home != nullptr && *home != '\0') return home;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ComponentDirectory), &info) != 0 && info.dli_fname != nullptr) {
    std::error_code ec;
    auto path = std::filesystem::canonical(info.dli_fname, ec);
    if (!ec) return path.parent_path().string();
  }
  return ".";
}

}  // namespace slv837i
