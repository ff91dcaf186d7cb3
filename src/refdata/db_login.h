// The database login that goes with the host's data source name. It is a setting, never code:
// SLV837I_DB_UID and SLV837I_DB_PWD in the environment, else the settings file slv837i.conf
// beside the component. It is never logged, shown or echoed.
#pragma once

#include <string>

namespace slv837i {

struct DatabaseLogin {
  std::string uid;
  std::string pwd;
};

DatabaseLogin ReadDatabaseLogin();

// "DSN=<dsn>;UID=<uid>;PWD=<pwd>"; a value holding ";", "{" or "}" is written in braces (a "}"
// doubled), so that it stays one value.
std::string BuildConnectionString(const std::string& dsn, const DatabaseLogin& login);

}  // namespace slv837i
