// The host's database: the shared connection opened by data-source name, the decision whether the
// host tables carry the "NUV_TABLES" schema prefix, and the lookups of an alternate NPI, of the
// practice's stored name and address, and of whether a table exists. All access is read-only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "records/practice_rec.h"
#include "refdata/odbc.h"
#include "state/run_state.h"

namespace slv837i {

class HostDatabase {
 public:
  static constexpr int kCommandTimeoutSeconds = 120;
  static constexpr const char* kSchema = "NUV_TABLES";

  explicit HostDatabase(RunState& run) : run_(run) {}

  // Tries the connection with the schema prefix, then without it. True when one succeeded
  // (gbDBConnectionIsGood); the table prefix then says which. A failed first attempt is reported
  // only when the second fails too (a database without the schema is the normal case for the
  // unprefixed attempt); otherwise it is noted in the log.
  bool OpenHostDatabase();
  // One connection test. Its failure is queued for the host, or kept in failureText when given.
  bool OpenInitialDBConnection(std::string* failureText = nullptr);
  // Closes the shared connection and clears gbDBConnectionIsGood.
  void Close();

  std::string FetchAlternatePracticeNPIFromDB(const std::string& practiceId, const std::string& providerId,
                                              const std::string& insuranceId);
  bool FetchOriginalPracticeAddress(PracticeRec& practice);
  bool DoesTableExistInSchema(const std::string& name);
  // The schema a table lives in according to the catalog ("" for a DBMS without schemas), or
  // nothing when there is no such table; RunError on a database failure.
  std::optional<std::string> SchemaOfTable(const std::string& name);

  // The prefix put in front of every host table: the quoted schema and ".", or "".
  const std::string& TablePrefix() const { return tablePrefix_; }
  // The identifier quote character of the connected DBMS.
  std::string Quote() const;
  // A statement on the shared connection; RunError when there is none.
  OdbcStatement NewStatement();
  bool Connected() const { return connection_ != nullptr; }

 private:
  void Connect();
  void ReportError(const char* marker);

  RunState& run_;
  std::unique_ptr<OdbcEnvironment> environment_;
  std::unique_ptr<OdbcConnection> connection_;
  bool usePrefix_ = true;
  std::string tablePrefix_;
};

}  // namespace slv837i
