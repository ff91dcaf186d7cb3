// The throughput baseline: reads a billing run, splits every record on "//" and writes as many
// bytes as the formatter wrote (claim file and log), so that the formatter can be measured
// against the cost of only reading, splitting and writing.
// usage: slv837i_baseline RUN OUTPUT BYTES
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "records/split_fields.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: slv837i_baseline RUN OUTPUT BYTES\n";
    return 2;
  }
  long long records = 0;
  {
    std::ifstream count(argv[1], std::ios::binary);
    records = std::count(std::istreambuf_iterator<char>(count), std::istreambuf_iterator<char>(), '\n');
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!in || out == nullptr) return 2;
  long long bytesLeft = std::atoll(argv[3]);
  const long long perRecord = records > 0 ? bytesLeft / records + 1 : 0;
  std::string line, chunk;
  std::vector<std::string> fields;
  while (std::getline(in, line)) {
    size_t tab = line.find('\t');
    slv837i::SplitFields(std::string_view(line).substr(0, tab), fields);
    slv837i::SplitFields(tab == std::string::npos ? std::string_view() : std::string_view(line).substr(tab + 1), fields);
    chunk.assign(static_cast<size_t>(std::min(perRecord, bytesLeft)), 'x');
    std::fwrite(chunk.data(), 1, chunk.size(), out);
    bytesLeft -= static_cast<long long>(chunk.size());
  }
  std::fclose(out);
  std::cout << records << " records\n";
  return 0;
}
