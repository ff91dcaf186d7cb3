// Plain reasons for the formatter messages that need one.
#include "cli/plain_reasons.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace slv837i::cli {

namespace {

// Why a file cannot be created in a folder, asked of the system without creating anything.
std::string WhyNotCreated(const std::string& folder, std::string_view name) {
  const std::string path = folder + "/" + std::string(name);
  struct stat status;
  std::string why;
  if (::stat(folder.c_str(), &status) != 0) why = std::strerror(errno);
  else if (!S_ISDIR(status.st_mode)) why = std::strerror(ENOTDIR);
  else if (::access(folder.c_str(), W_OK | X_OK) != 0) why = std::strerror(errno);
  else if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) why = "it is a symbolic link";
  else if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) why = std::strerror(EISDIR);
  else if (::lstat(path.c_str(), &status) == 0 && ::access(path.c_str(), W_OK) != 0) why = std::strerror(errno);
  else why = "the system refused it";
  return "cannot create " + path + ": " + why;
}

}  // namespace

std::string PlainReason(std::string_view message, const std::string& outDir, const std::string& fileName,
                        std::string_view logName) {
  if (message.find(" OpenLog()") != std::string_view::npos) return WhyNotCreated(outDir, logName);
  if (message.find(" OpenASCIIout()") != std::string_view::npos) return WhyNotCreated(outDir, fileName + ".tmp-XXXXXX");
  return "";
}

}  // namespace slv837i::cli
