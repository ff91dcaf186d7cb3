// The per-process output folder of the fuzz targets, and the start of their runs.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace slv837i::fuzz {

namespace {

// Never destroyed, so that the exit handler that removes the folder can still read its name.
const std::string& MakeFolder() {
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / ("slv837i-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  static const std::string* const name = new std::string(folder.string());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(*name, ignored);
  });
  return *name;
}

}  // namespace

const std::string& OutputFolder() {
  static const std::string& folder = MakeFolder();
  return folder;
}

void QuietRun(Format_Class& format) {
  format.SetMessageBox([](const std::string&) {});
  format.FixClock(2026, 12, 5, 8, 0, 0);
}

void EmptyOutputFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(OutputFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace slv837i::fuzz
