// The throughput baseline: reads a billing run once, splits every line's key and record on "//"
// with a plain splitter of its own, and writes as many bytes as the formatter wrote (claim file and
// log), spread over the run as it goes, through a large buffer. It is the floor the formatter is
// measured against: the cost of reading, splitting and writing, and nothing else.
// usage: slv837i_baseline RUN OUTPUT BYTES
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The fields of a "//"-separated text, as views into it.
void Split(std::string_view text, std::vector<std::string_view>& fields) {
  fields.clear();
  for (size_t start = 0;;) {
    const size_t found = text.find("//", start);
    if (found == std::string_view::npos) {
      fields.push_back(text.substr(start));
      return;
    }
    fields.push_back(text.substr(start, found - start));
    start = found + 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: slv837i_baseline RUN OUTPUT BYTES\n");
    return 2;
  }
  struct stat info;
  std::FILE* in = std::fopen(argv[1], "rb");
  std::FILE* out = std::fopen(argv[2], "wb");
  if (in == nullptr || out == nullptr || stat(argv[1], &info) != 0) return 2;
  static char inBuffer[1 << 20], outBuffer[1 << 20];
  std::setvbuf(in, inBuffer, _IOFBF, sizeof inBuffer);
  std::setvbuf(out, outBuffer, _IOFBF, sizeof outBuffer);
  const long double bytesPerInputByte = static_cast<long double>(std::atoll(argv[3])) / info.st_size;
  const std::vector<char> filler(1 << 16, 'x');

  char* line = nullptr;
  size_t capacity = 0;
  long long read = 0, written = 0, records = 0, fields = 0;
  std::vector<std::string_view> parts;
  for (ssize_t length; (length = getline(&line, &capacity, in)) > 0;) {
    read += length;
    std::string_view text(line, static_cast<size_t>(length));
    const size_t tab = text.find('\t');
    Split(text.substr(0, tab), parts);
    fields += static_cast<long long>(parts.size());
    if (tab != std::string_view::npos) Split(text.substr(tab + 1), parts);
    fields += static_cast<long long>(parts.size());
    ++records;
    for (long long due = static_cast<long long>(read * bytesPerInputByte); written < due;) {
      const size_t n = static_cast<size_t>(std::min<long long>(due - written, static_cast<long long>(filler.size())));
      std::fwrite(filler.data(), 1, n, out);
      written += static_cast<long long>(n);
    }
  }
  std::free(line);
  std::fclose(in);
  if (std::fclose(out) != 0) return 1;
  std::printf("%lld records, %lld fields, %lld bytes\n", records, fields, written);
  return 0;
}
