// The default message box: standard error.
#include "core/message_box.h"

#include <cstdio>

namespace slv837i {

void ShowOnStandardError(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace slv837i
