// The database login that goes with the host's data source name. It is a setting, never code:
// SLV837I_DB_UID and SLV837I_DB_PWD in the environment, else the settings file (see SettingsFile).
// It is never logged, shown or echoed.
#pragma once

#include <string>

namespace slv837i {

struct DatabaseLogin {
  std::string uid;
  std::string pwd;
};

DatabaseLogin ReadDatabaseLogin();

// The settings file slv837i.conf: the file SLV837I_CONF names; else the one beside the component
// (a build folder, or SLV837I_HOME); else the one in the configuration folder of the installation
// the component was loaded from (etc/slv837i under its prefix, /etc/slv837i for /usr), found from
// the library's or the program's folder; else the one of the configured installation.
std::string SettingsFile();

// "DSN=<dsn>;UID=<uid>;PWD=<pwd>"; a value holding ";", "{" or "}" is written in braces (a "}"
// doubled), so that it stays one value.
std::string BuildConnectionString(const std::string& dsn, const DatabaseLogin& login);

}  // namespace slv837i
