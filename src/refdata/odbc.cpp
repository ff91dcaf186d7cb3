// The unixODBC layer: handles, bound parameters, text columns and diagnostics.
#include "refdata/odbc.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace slv837i {

namespace {

bool Succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

std::string Scrub(std::string text, std::vector<std::string> secrets) {
  std::sort(secrets.begin(), secrets.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (size_t p = text.find(secret); p != std::string::npos; p = text.find(secret, p + 3))
      text.replace(p, secret.size(), "***");
  }
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The value of "PWD=" (or "PASSWORD=") in a connection string.
std::string PasswordOf(const std::string& connectionString) {
  std::string upper = connectionString;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const char* key : {"PWD=", "PASSWORD="}) {
    size_t p = upper.find(key);
    if (p == std::string::npos) continue;
    size_t start = p + std::string_view(key).size();
    size_t end = connectionString.find(';', start);
    return connectionString.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return "";
}

}  // namespace

std::string OdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, const std::vector<std::string>& secrets) {
  std::string text;
  SQLCHAR state[6];
  SQLINTEGER native;
  SQLCHAR message[1024];
  SQLSMALLINT length;
  for (SQLSMALLINT i = 1; Succeeded(SQLGetDiagRec(handleType, handle, i, state, &native, message, sizeof message,
                                                   &length));  // a long message comes back shortened
       ++i) {
    if (!text.empty()) text += "; ";
    text += "[";
    text += reinterpret_cast<char*>(state);
    text += "] ";
    text += reinterpret_cast<char*>(message);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.empty()) text = "Unspecified database error";
  return Scrub(text, secrets);
}

OdbcEnvironment::OdbcEnvironment() {
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_)))
    throw RunError{kDatabaseErrorNumber, "Cannot allocate an ODBC environment"};
  SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
}

OdbcEnvironment::~OdbcEnvironment() { SQLFreeHandle(SQL_HANDLE_ENV, env_); }

OdbcConnection::OdbcConnection(OdbcEnvironment& env, const std::string& connectionString, int queryTimeoutSeconds,
                               std::vector<std::string> secrets)
    : timeoutSeconds_(queryTimeoutSeconds), secrets_(std::move(secrets)) {
  secrets_.push_back(connectionString);
  secrets_.push_back(PasswordOf(connectionString));
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_DBC, env.Handle(), &dbc_)))
    throw RunError{kDatabaseErrorNumber, OdbcDiagnostics(SQL_HANDLE_ENV, env.Handle(), secrets_)};
  SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(kLoginTimeoutSeconds)),
                    0);
  SQLCHAR out[1024];
  SQLSMALLINT outLength;
  std::string in = connectionString;
  SQLRETURN rc = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(in.data()), SQL_NTS, out, sizeof out,
                                  &outLength, SQL_DRIVER_NOPROMPT);
  if (!Succeeded(rc)) {
    std::string message = OdbcDiagnostics(SQL_HANDLE_DBC, dbc_, secrets_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = SQL_NULL_HDBC;
    throw RunError{kDatabaseErrorNumber, message};
  }
  connected_ = true;
}

OdbcConnection::~OdbcConnection() {
  if (dbc_ == SQL_NULL_HDBC) return;
  if (connected_) SQLDisconnect(dbc_);
  SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
}

std::string OdbcConnection::IdentifierQuote() const {
  SQLCHAR quote[8] = {0};
  SQLSMALLINT length = 0;
  if (!Succeeded(SQLGetInfo(dbc_, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &length))) return "\"";
  std::string text(reinterpret_cast<char*>(quote));
  return text == " " ? "" : text;
}

OdbcStatement::OdbcStatement(OdbcConnection& connection) : connection_(connection) {
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection.Handle(), &stmt_)))
    throw RunError{kDatabaseErrorNumber, OdbcDiagnostics(SQL_HANDLE_DBC, connection.Handle(), connection.Secrets())};
  SQLSetStmtAttr(stmt_, SQL_ATTR_QUERY_TIMEOUT,
                 reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(connection.QueryTimeout())), 0);
}

OdbcStatement::~OdbcStatement() {
  SQLFreeStmt(stmt_, SQL_CLOSE);
  SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

void OdbcStatement::Check(SQLRETURN rc, const char* what) {
  if (Succeeded(rc)) return;
  std::string message = OdbcDiagnostics(SQL_HANDLE_STMT, stmt_, connection_.Secrets());
  (void)what;
  throw RunError{kDatabaseErrorNumber, message};
}

void OdbcStatement::Execute(const std::string& sql, const std::vector<std::string>& parameters) {
  columnNames_.clear();
  parameters_ = parameters;
  lengths_.assign(parameters_.size(), 0);
  std::string text = sql;
  Check(SQLPrepare(stmt_, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS), "Prepare");
  for (size_t i = 0; i < parameters_.size(); ++i) {
    lengths_[i] = static_cast<SQLLEN>(parameters_[i].size());
    SQLULEN columnSize = std::max<SQLULEN>(parameters_[i].size(), 1);
    Check(SQLBindParameter(stmt_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                           columnSize, 0, parameters_[i].data(), lengths_[i], &lengths_[i]),
          "Bind");
  }
  SQLRETURN rc = SQLExecute(stmt_);
  if (rc != SQL_NO_DATA) Check(rc, "Execute");  // no data: a change that touched no row
}

void OdbcStatement::ListTables() {
  columnNames_.clear();
  SQLCHAR type[] = "TABLE";
  Check(SQLTables(stmt_, nullptr, 0, nullptr, 0, nullptr, 0, type, SQL_NTS), "Tables");
}

bool OdbcStatement::Fetch() {
  SQLRETURN rc = SQLFetch(stmt_);
  if (rc == SQL_NO_DATA) return false;
  Check(rc, "Fetch");
  return true;
}

std::string OdbcStatement::Text(SQLUSMALLINT column) {
  std::string value;
  char buffer[512];
  SQLLEN indicator = 0;
  for (;;) {
    SQLRETURN rc = SQLGetData(stmt_, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
    if (rc == SQL_NO_DATA) break;
    Check(rc, "GetData");
    if (indicator == SQL_NULL_DATA) return "";
    if (rc == SQL_SUCCESS) {
      value.append(buffer, static_cast<size_t>(indicator));
      break;
    }
    value.append(buffer, strnlen(buffer, sizeof buffer));  // truncated piece: more follows
  }
  return value;
}

std::string OdbcStatement::Text(std::string_view columnName) { return Text(ColumnNumber(columnName)); }

SQLUSMALLINT OdbcStatement::ColumnNumber(std::string_view name) {
  if (columnNames_.empty()) {
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(stmt_, &count), "Columns");
    for (SQLSMALLINT i = 1; i <= count; ++i) {
      SQLCHAR columnName[256];
      SQLSMALLINT length, type, digits, nullable;
      SQLULEN size;
      Check(SQLDescribeCol(stmt_, i, columnName, sizeof columnName, &length, &type, &size, &digits, &nullable),
            "Describe");
      columnNames_.emplace_back(reinterpret_cast<char*>(columnName));
    }
  }
  for (size_t i = 0; i < columnNames_.size(); ++i)
    if (SameName(columnNames_[i], name)) return static_cast<SQLUSMALLINT>(i + 1);
  throw RunError{3265, "Item cannot be found in the collection corresponding to the requested name or ordinal."};
}

}  // namespace slv837i
