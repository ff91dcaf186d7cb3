// The folder a fuzz target's runs write their files into: one per process under /dev/shm (TMPDIR
// when /dev/shm is missing), emptied after every input so that the files of many inputs never
// pile up, and removed when the process ends.
#pragma once

#include <string>

namespace slv837i::fuzz {

const std::string& OutputFolder();
void EmptyOutputFolder();

}  // namespace slv837i::fuzz
