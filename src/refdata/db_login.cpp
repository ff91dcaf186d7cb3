// Reading the database login from the environment or the settings file.
#include "refdata/db_login.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/component_directory.h"
#include "core/install_paths.h"

namespace slv837i {

namespace {

constexpr const char* kSettingsFileName = "slv837i.conf";

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads "NAME=value" lines of the settings file; "#" starts a comment line.
void ReadSettingsFile(const std::string& path, DatabaseLogin& login) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::string_view text = TrimBlanks(line);
    if (text.empty() || text.front() == '#') continue;
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view name = TrimBlanks(text.substr(0, eq));
    std::string_view value = TrimBlanks(text.substr(eq + 1));
    if (name == "DB_UID") login.uid = value;
    else if (name == "DB_PWD") login.pwd = value;
  }
}

}  // namespace

std::string SettingsFile() {
  if (const char* named = std::getenv("SLV837I_CONF"); named != nullptr && *named != '\0') return named;
  const std::string component = ComponentDirectory();
  std::error_code ignored;
  // Beside the component (a build folder, or the folder SLV837I_HOME names), then the
  // configuration folder of the installation the component was loaded from, then the one the
  // build configured.
  for (const std::string& candidate :
       {component + "/" + kSettingsFileName, component + "/" + kSettingsFolderFromLibrary + "/" + kSettingsFileName,
        component + "/" + kSettingsFolderFromProgram + "/" + kSettingsFileName,
        std::string(kConfiguredSettingsFolder) + "/" + kSettingsFileName})
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
  return std::string(kConfiguredSettingsFolder) + "/" + kSettingsFileName;
}

DatabaseLogin ReadDatabaseLogin() {
  DatabaseLogin login;
  ReadSettingsFile(SettingsFile(), login);
  if (const char* uid = std::getenv("SLV837I_DB_UID")) login.uid = uid;
  if (const char* pwd = std::getenv("SLV837I_DB_PWD")) login.pwd = pwd;
  return login;
}

namespace {

std::string AttributeValue(const std::string& value) {
  if (value.find_first_of(";{}") == std::string::npos) return value;
  std::string quoted = "{";
  for (char c : value) {
    quoted += c;
    if (c == '}') quoted += '}';
  }
  return quoted + "}";
}

}  // namespace

std::string BuildConnectionString(const std::string& dsn, const DatabaseLogin& login) {
  return "DSN=" + AttributeValue(dsn) + ";UID=" + AttributeValue(login.uid) + ";PWD=" + AttributeValue(login.pwd);
}

}  // namespace slv837i
