// The CUPS destinations and job submission behind the summary report's printer choice, through
// the CUPS library loaded when first needed.
#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/run_error.h"
#include "report/printer_directory.h"

namespace slv837i {

std::string UnknownPrinterText(const std::string& queue, const std::vector<std::string>& queues) {
  std::string text = "no printer queue named " + queue;
  if (queues.empty()) return text + " (there is no printer queue)";
  text += " (the queues are: ";
  for (size_t i = 0; i < queues.size(); ++i) text += (i ? ", " : "") + queues[i];
  return text + ")";
}


// The library's handle and the four calls the printers make. The library is never unloaded once
// loaded: it keeps per-thread data whose clean-up runs in its own code when a thread ends, and
// memory its globals still hold.
struct CupsPrinters::Library {
  void* handle = nullptr;
  decltype(&cupsGetDests2) getDests = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsPrintFile2) printFile = nullptr;
  decltype(&cupsLastErrorString) lastErrorString = nullptr;
};

CupsPrinters::CupsPrinters(std::string library) : libraryName_(std::move(library)) {}
CupsPrinters::~CupsPrinters() = default;

const CupsPrinters::Library* CupsPrinters::Load() const {
  if (tried_) return library_.get();
  tried_ = true;
  auto library = std::make_unique<Library>();
  library->handle = dlopen(libraryName_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (library->handle == nullptr) {
    const char* reason = dlerror();
    loadError_ = "the CUPS library " + libraryName_ + " could not be loaded" +
                 (reason != nullptr ? std::string(": ") + reason : std::string());
    return nullptr;
  }
  auto resolve = [&library](auto& call, const char* name) {
    call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library->handle, name));
    return call != nullptr;
  };
  if (!resolve(library->getDests, "cupsGetDests2") || !resolve(library->freeDests, "cupsFreeDests") ||
      !resolve(library->printFile, "cupsPrintFile2") || !resolve(library->lastErrorString, "cupsLastErrorString")) {
    loadError_ = "the CUPS library " + libraryName_ + " lacks a call the printers need";
    return nullptr;
  }
  library_ = std::move(library);
  return library_.get();
}

std::vector<std::string> CupsPrinters::DeviceNames() const {
  std::vector<std::string> names;
  const Library* cups = Load();
  if (cups == nullptr) return names;
  cups_dest_t* dests = nullptr;
  const int count = cups->getDests(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i)
    if (dests[i].instance == nullptr) names.emplace_back(dests[i].name);
  cups->freeDests(count, dests);
  return names;
}

void CupsPrinters::SendFile(const std::string& queue, const std::string& path, const std::string& title) {
  const Library* cups = Load();
  if (cups == nullptr) throw RunError{75, "Path/File access error: printer " + queue + ": " + loadError_};
  const int job = cups->printFile(CUPS_HTTP_DEFAULT, queue.c_str(), path.c_str(), title.c_str(), 0, nullptr);
  if (job == 0)
    throw RunError{75, std::string("Path/File access error: printer ") + queue + ": " + cups->lastErrorString()};
}

}  // namespace slv837i
