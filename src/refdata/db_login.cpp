// Reading the database login from the environment or the settings file.
#include "refdata/db_login.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "core/component_directory.h"

namespace slv837i {

namespace {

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

DatabaseLogin ReadDatabaseLogin() {
  DatabaseLogin login;
  ReadSettingsFile(ComponentDirectory() + "/slv837i.conf", login);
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
