// The test databases started by scripts/test-db: a PostgreSQL server whose host tables live under
// the schema "NUV_TABLES", and a SQLite file without schemas. A fixture parameterised by data
// source connects a run to one of them and keeps an own connection for arranging rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "refdata/db_login.h"
#include "refdata/odbc.h"
#include "refdata/reference_data.h"
#include "state/run_state.h"
#include "support/temp_folder.h"

namespace slv837i::testing {

struct TestSource {
  std::string dsn;
  std::string hostSchemaPrefix;  // where the host tables are, for arranging rows
};

inline void PrintTo(const TestSource& source, std::ostream* out) { *out << source.dsn; }

inline std::string EnvOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

inline const std::string& TestPassword() {
  static const std::string password = EnvOr("SLV837I_TEST_DB_PWD", "test-secret-0f4c");
  return password;
}

// Points unixODBC at the test data sources and the component at the test login.
inline void UseTestDataSources() {
  setenv("ODBCINI", SLV837I_TEST_ODBCINI, 1);
  setenv("SLV837I_DB_UID", EnvOr("SLV837I_TEST_DB_UID", "slv837i_test").c_str(), 1);
  setenv("SLV837I_DB_PWD", TestPassword().c_str(), 1);
}

class DatabaseTest : public ::testing::TestWithParam<TestSource> {
 protected:
  void SetUp() override {
    UseTestDataSources();
    run.gsOutputPath = folder.Path();
    run.diag.log.Open(folder.File("run.log"));
    run.diag.log.giLogLevel = 2;
    run.clock.Fix(DateTime{Date{2026, 12, 1}, 9, 30, 0});
    admin = std::make_unique<OdbcConnection>(environment, BuildConnectionString(GetParam().dsn, ReadDatabaseLogin()), 30);
  }

  void TearDown() override {
    // Nothing the run wrote or queued may carry the password.
    run.diag.log.Close();
    EXPECT_EQ(ReadFile(folder.File("run.log")).find(TestPassword()), std::string::npos) << "password in the log";
    for (int32_t i = 1; i <= run.diag.gMsgArray.Size(); ++i)
      EXPECT_EQ(run.diag.gMsgArray.GetAMessage(i).find(TestPassword()), std::string::npos) << "password in a message";
  }

  // Runs one statement of the arranging connection; values are bound. Without the connection (the
  // server could not be reached in SetUp) it only records a failure.
  void Exec(const std::string& sql, const std::vector<std::string>& values = {}) {
    if (!admin) {
      ADD_FAILURE() << "no connection to the test database for: " << sql;
      return;
    }
    OdbcStatement statement(*admin);
    statement.Execute(sql, values);
  }
  std::string Host(const std::string& table) const { return GetParam().hostSchemaPrefix + table; }

  void ConnectRun() {
    run.gsConnectionString = BuildConnectionString(GetParam().dsn, ReadDatabaseLogin());
    refdata.OpenHostDatabase();
  }
  std::string Log() {
    run.diag.log.Close();
    std::string text = ReadFile(folder.File("run.log"));
    run.diag.log.Open(folder.File("run.log"));
    return text;
  }

  TempFolder folder;
  RunState run;
  ReferenceData refdata{run};
  OdbcEnvironment environment;
  std::unique_ptr<OdbcConnection> admin;
};

inline std::string SourceName(const ::testing::TestParamInfo<TestSource>& info) {
  return info.param.dsn == "SLV837I_TEST_PG" ? "PostgreSQL" : "SQLite";
}

#define SLV837I_ON_BOTH_DATABASES(fixture)                                                             \
  INSTANTIATE_TEST_SUITE_P(HostDatabases, fixture,                                                     \
                           ::testing::Values(slv837i::testing::TestSource{"SLV837I_TEST_PG", "\"NUV_TABLES\"."}, \
                                             slv837i::testing::TestSource{"SLV837I_TEST_SQLITE", ""}),  \
                           slv837i::testing::SourceName)

}  // namespace slv837i::testing
