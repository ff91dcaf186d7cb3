// What the fuzz targets share: the folder their runs write into, and the input cut into lines.
#pragma once

#include <string>
#include <string_view>

#include "slv837i/format_class.h"

namespace slv837i::fuzz {

// A run as every target starts it: no message box, the clock fixed.
void QuietRun(Format_Class& format);

// One folder per process under /dev/shm (TMPDIR when /dev/shm is missing), emptied after every
// input so that the files of many inputs never pile up, and removed when the process ends.
const std::string& OutputFolder();
void EmptyOutputFolder();

// Calls each(line) for every "\n"-separated line of input, the last one even without its "\n".
template <typename Each>
void ForEachLine(std::string_view input, Each each) {
  for (size_t start = 0; start < input.size();) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    each(input.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace slv837i::fuzz
