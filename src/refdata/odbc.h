// A small layer over the unixODBC API: environment, connection and statement handles that free
// themselves, statements with bound text parameters, column values read as text (NULL as empty),
// the catalog's table list, and driver diagnostics turned into RunError. Values never go into the
// SQL text: every one is a bound parameter.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/run_error.h"

namespace slv837i {

// The error number a database failure carries, as the host's data-access layer reports it.
inline constexpr int kDatabaseErrorNumber = -2147467259;

class OdbcConnection;

class OdbcEnvironment {
 public:
  OdbcEnvironment();
  ~OdbcEnvironment();
  OdbcEnvironment(const OdbcEnvironment&) = delete;
  OdbcEnvironment& operator=(const OdbcEnvironment&) = delete;
  SQLHENV Handle() const { return env_; }

 private:
  SQLHENV env_ = SQL_NULL_HENV;
};

class OdbcConnection {
 public:
  // Connects with the connection string; RunError with the driver's message when that fails.
  // The connection string and every secret given (the login) are scrubbed from driver messages.
  OdbcConnection(OdbcEnvironment& env, const std::string& connectionString, int queryTimeoutSeconds,
                 std::vector<std::string> secrets = {});
  ~OdbcConnection();
  OdbcConnection(const OdbcConnection&) = delete;
  OdbcConnection& operator=(const OdbcConnection&) = delete;

  SQLHDBC Handle() const { return dbc_; }
  int QueryTimeout() const { return timeoutSeconds_; }
  static constexpr int kLoginTimeoutSeconds = 15;
  // The character the DBMS quotes identifiers with ("\"" for most, "`" or "[" for some), or "".
  std::string IdentifierQuote() const;
  // Texts that must never appear in a reported error (the password, the connection string).
  const std::vector<std::string>& Secrets() const { return secrets_; }

 private:
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  bool connected_ = false;
  int timeoutSeconds_;
  std::vector<std::string> secrets_;
};

class OdbcStatement {
 public:
  explicit OdbcStatement(OdbcConnection& connection);
  ~OdbcStatement();
  OdbcStatement(const OdbcStatement&) = delete;
  OdbcStatement& operator=(const OdbcStatement&) = delete;

  // Prepares sql, binds each value to its "?" in order, and executes.
  void Execute(const std::string& sql, const std::vector<std::string>& parameters = {});
  // Lists the catalog's tables (type TABLE) of every schema: columns TABLE_SCHEM and TABLE_NAME.
  void ListTables();
  // Moves to the next row; false after the last.
  bool Fetch();
  // The value of a column of the current row, by 1-based number or by name (case-insensitive);
  // NULL reads as "".
  std::string Text(SQLUSMALLINT column);
  std::string Text(std::string_view columnName);

 private:
  SQLUSMALLINT ColumnNumber(std::string_view name);
  void Check(SQLRETURN rc, const char* what);

  OdbcConnection& connection_;
  SQLHSTMT stmt_ = SQL_NULL_HSTMT;
  std::vector<std::string> parameters_;  // kept alive while bound
  std::vector<SQLLEN> lengths_;
  std::vector<std::string> columnNames_;
};

// The driver's diagnostic records of a handle as one text, secrets replaced by "***".
std::string OdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, const std::vector<std::string>& secrets);

}  // namespace slv837i
