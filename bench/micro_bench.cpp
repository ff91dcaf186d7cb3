// Micro-benchmarks of the hot routines (Google Benchmark), so that a slower change shows in
// numbers: splitting a charge record into its fields, parsing it into a charge record, and a
// whole billing run (the bundled sample: six complete claims) from records to claim file, per claim.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/record_parsers.h"
#include "records/split_fields.h"
#include "refdata/reference_data.h"
#include "slv837i/format_class.h"
#include "state/run_state.h"

namespace {

// The records of the bundled sample billing run as (key, record) pairs.
std::vector<std::pair<std::string, std::string>> SampleRun() {
  std::string command = "'" SLV837I_SOURCE_DIR "/scripts/expand-records' < '" SLV837I_SOURCE_DIR "/samples/billing_run.txt'";
  std::vector<std::pair<std::string, std::string>> records;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      start = end + 1;
      size_t tab = line.find('\t');
      if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
      records.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
  }
  return records;
}

// The first charge record (type 6000) of the sample.
std::string SampleCharge() {
  for (const auto& [key, record] : SampleRun())
    if (record.starts_with("6000//")) return record;
  return {};
}

void BM_SplitFieldViews(benchmark::State& state) {
  const std::string record = SampleCharge();
  std::vector<std::string_view> fields;
  for (auto _ : state) {
    slv837i::SplitFieldViews(record, fields);
    benchmark::DoNotOptimize(fields.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_SplitFieldViews);

void BM_ParseChargeRec(benchmark::State& state) {
  const std::string record = SampleCharge();
  slv837i::RunState run;
  slv837i::ReferenceData refdata{run};
  slv837i::ParseContext context{run.diag, run.clock, run.gsFormatName, refdata, run.recordFields};
  slv837i::InsuranceRec insurance;
  slv837i::ChargeRec charge;
  bool followed = false;
  std::string followedText;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        slv837i::ParseChargeRec(context, record, charge, insurance, slv837i::FollowedMarker{followed, followedText}));
  }
}
BENCHMARK(BM_ParseChargeRec);

// The whole sample run through the host protocol into a claim file in /dev/shm, with the log at
// the given level (0: none).
void BM_SampleRunPerClaim(benchmark::State& state) {
  const auto records = SampleRun();
  const std::string folder = "/dev/shm/slv837i-microbench-" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  int64_t claims = 0;
  for (auto _ : state) {
    slv837i::Format_Class format;
    format.FixClock(2026, 12, 1, 9, 30, 0);
    format.HereIsAMessage("1", folder);
    format.HereIsAMessage("2", "BENCH.837");
    bool first = true;
    for (const auto& [key, record] : records) {
      format.FormatRecord(key, record);
      if (first) format.HereIsAMessage("5", std::to_string(state.range(0)));
      first = false;
    }
    format.ProcessEndOfFile();
    format.HereIsAMessage("HOW_MANY_CLAIMS", "");
    const std::string reply = format.GetAMessage(1);  // " n//TOTALCLAIMS//count//"
    claims += std::stoll(reply.substr(reply.find("TOTALCLAIMS//") + std::string_view("TOTALCLAIMS//").size()));
    format.ProcessFormattedRecords();
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(claims);
}
BENCHMARK(BM_SampleRunPerClaim)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
