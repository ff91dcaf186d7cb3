// Opening the host database and its three lookups.
#include "records/text_helpers.h"
#include "refdata/db_login.h"
#include "refdata/host_database.h"

#include <algorithm>
#include <cctype>

namespace slv837i {

namespace {


}  // namespace

void HostDatabase::ReportError(const char* marker) {
  run_.diag.ReportError(marker, AsRunError(std::current_exception()));
}

std::string HostDatabase::Quote() const { return connection_ ? connection_->IdentifierQuote() : "\""; }

// Opens a new shared connection, replacing the previous one, and decides the table prefix.
void HostDatabase::Connect() {
  connection_.reset();
  if (!environment_) environment_ = std::make_unique<OdbcEnvironment>();
  const DatabaseLogin login = ReadDatabaseLogin();
  connection_ = std::make_unique<OdbcConnection>(*environment_, run_.gsConnectionString, kCommandTimeoutSeconds,
                                                 std::vector<std::string>{login.uid, login.pwd});
  tablePrefix_ = usePrefix_ ? Quote() + kSchema + Quote() + "." : "";
}

OdbcStatement HostDatabase::NewStatement() {
  if (!connection_) throw RunError{kDatabaseErrorNumber, "The database connection is not open"};
  return OdbcStatement(*connection_);
}

void HostDatabase::Close() {
  connection_.reset();
  run_.gbDBConnectionIsGood = false;
}

bool HostDatabase::OpenHostDatabase() {
  run_.gbDBConnectionIsGood = false;
  usePrefix_ = true;
  if (run_.gsConnectionString.empty()) return false;
  std::string prefixedFailure;
  if (OpenInitialDBConnection(&prefixedFailure)) return true;
  usePrefix_ = false;
  std::string bareFailure;
  const bool connected = OpenInitialDBConnection(&bareFailure);
  run_.WriteLog(prefixedFailure);
  if (connected) return true;
  run_.diag.AddToMessageArray(MessageQueue::kError, prefixedFailure);
  run_.diag.AddToMessageArray(MessageQueue::kError, bareFailure);
  run_.WriteLog(bareFailure);
  return false;
}

bool HostDatabase::OpenInitialDBConnection(std::string* failureText) {
  if (run_.gsConnectionString.empty()) return false;
  try {
    Connect();
    OdbcStatement statement = NewStatement();
    statement.Execute("SELECT IH_CODE FROM " + tablePrefix_ + "PRACTICE");
    while (statement.Fetch()) {
    }
    run_.gbDBConnectionIsGood = true;
    return true;
  } catch (...) {
    connection_.reset();
    constexpr const char* kMarker = " had a problem in OpenInitialDBConnection()  Error:";
    if (failureText != nullptr) *failureText = run_.diag.ErrorText(kMarker, AsRunError(std::current_exception()));
    else ReportError(kMarker);
    return false;
  }
}

std::string HostDatabase::FetchAlternatePracticeNPIFromDB(const std::string& practiceId,
                                                          const std::string& providerId,
                                                          const std::string& insuranceId) {
  try {
    if (run_.gsConnectionString.empty()) return "";
    OdbcStatement statement = NewStatement();
    statement.Execute("SELECT Alternate_NPI FROM " + tablePrefix_ +
                          "Ferro_MultiNPI WHERE Practice_IH_Code = ? AND Provider_IH_Code = ?"
                          " AND ( Billing_Form = ? OR Billing_Form = '')"
                          " AND ( Insurance_IH_Code = ? OR Insurance_IH_Code = '')"
                          " ORDER BY Practice_IH_Code, Provider_IH_Code, Billing_Form DESC, Insurance_IH_Code DESC",
                      {practiceId, providerId, run_.gsFormatName, insuranceId});
    return statement.Fetch() ? statement.Text("Alternate_NPI") : "";
  } catch (...) {
    ReportError(" FetchAlternatePracticeNPIFromDB   Error:");
    return "";
  }
}

bool HostDatabase::FetchOriginalPracticeAddress(PracticeRec& practice) {
  if (run_.gsConnectionString.empty()) return true;
  try {
    Connect();
    OdbcStatement statement = NewStatement();
    statement.Execute("SELECT Name, Address_Line_1, Address_Line_2, City, State, Zip_Code FROM " + tablePrefix_ +
                          "PRACTICE p Join " + tablePrefix_ +
                          "COMPANY c ON c.Company_ID_Number = p.Company_ID_Number WHERE p.IH_Code = ?",
                      {practice.sPracticeId()});
    if (statement.Fetch()) {
      practice.sRecordName() = practice.sName();
      practice.sRecordAddress1() = practice.sAddress1();
      practice.sRecordAddress2() = practice.sAddress2();
      practice.sRecordCity() = practice.sCity();
      practice.sRecordState() = practice.sState();
      practice.sRecordZip() = practice.sZip();
      practice.sRecordCountry() = practice.sCountry();
      practice.sName() = UpperCase(statement.Text("Name"));
      practice.sAddress1() = UpperCase(statement.Text("Address_Line_1"));
      practice.sAddress2() = UpperCase(statement.Text("Address_Line_2"));
      practice.sCity() = UpperCase(statement.Text("City"));
      practice.sState() = UpperCase(statement.Text("State"));
      practice.sZip() = UpperCase(statement.Text("Zip_Code"));
    }
    return true;
  } catch (...) {
    ReportError(" FetchOriginalPracticeAddress   Error:");
    return false;
  }
}

std::optional<std::string> HostDatabase::SchemaOfTable(const std::string& name) {
  OdbcStatement statement = NewStatement();
  statement.ListTables();
  const std::string wanted = UpperCase(name);
  while (statement.Fetch())
    if (UpperCase(statement.Text("TABLE_NAME")) == wanted) return statement.Text("TABLE_SCHEM");
  return std::nullopt;
}

// The catalog's table list stands for the system's own table of tables on every DBMS.
bool HostDatabase::DoesTableExistInSchema(const std::string& name) {
  try {
    return !run_.gsConnectionString.empty() && SchemaOfTable(name).has_value();
  } catch (...) {
    ReportError(" DoesTableExistInSchema Error:");
    return false;
  }
}

}  // namespace slv837i
