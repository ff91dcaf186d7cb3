// The segment writer and the claim file's open, close and wrap.
#include "x12/segment_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "records/text_helpers.h"

namespace slv837i {

void ApplyAmountRule(std::string& segment) {
  // The first "0." (looked for by its ".", the rarer of the two characters).
  size_t first = std::string::npos;
  for (size_t dot = segment.find('.', 1); dot != std::string::npos; dot = segment.find('.', dot + 1)) {
    if (segment[dot - 1] == '0') {
      first = dot - 1;
      break;
    }
  }
  if (first == std::string::npos || first + 2 >= segment.size()) return;
  char next = segment[first + 2];
  if (next < '0' || next > '9') return;
  // The "0" of every "*0." goes, in place; removing it cannot form a new "*0.", so one pass
  // replaces them all.
  const size_t size = segment.size();
  size_t kept = 0;
  for (size_t i = 0; i < size; ++i) {
    segment[kept++] = segment[i];
    if (segment[i] == '*' && i + 2 < size && segment[i + 1] == '0' && segment[i + 2] == '.') ++i;
  }
  segment.resize(kept);
}

int16_t WriteASCIIOUT(RunState& run, std::string& segment) {
  try {
    StripTrailing(segment, "*");
    if (segment.find(kElementSeparator) == std::string::npos) {
      run.WriteLog("#### NOT WRITING OUTPUT REC -- NOTHING BUT RECORD TYPE ####");
      run.WriteLog("   rec is: ", segment);
      if (!segment.starts_with("ISA") && !segment.starts_with("IEA") && !segment.starts_with("GS") &&
          !segment.starts_with("GE"))
        DecrementSegmentCount(run);
      return 0;
    }
    ApplyAmountRule(segment);
    run.claimFile.Append(segment);
    run.claimFile.Append(std::string_view(&kSegmentTerminator, 1));
    return 0;
  } catch (...) {
    run.diag.ReportError(" WriteASCIIOUT() ", AsRunError(std::current_exception()));
    run.diag.AddToMessageArray(MessageQueue::kError, "The Data was: " + segment);
    return 3;
  }
}

int16_t OpenASCIIout(RunState& run) {
  try {
    if (run.claimFile.IsOpen()) return 0;
    // The claim file is written under a name of its own and takes its final name only when it is
    // complete (CloseASCIIout): a run that fails or stops half way never leaves a partial file
    // under the name a sender picks up, and the file of an earlier run stays there until then.
    // Temporaries that runs killed before their end left beside it go first.
    RemoveStaleTemporaries(TemporaryPrefix(run.gsASCIIFilenm));
    run.claimFile.OpenTemporary(TemporaryPrefix(run.gsASCIIFilenm));
    return 0;
  } catch (...) {
    run.diag.ReportError(" OpenASCIIout()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

int16_t CloseASCIIout(RunState& run, std::string_view outputOption) {
  // Only a file this run has open is finished: finishing twice would break the lines again, and a
  // file never opened has nothing to finish.
  if (!run.claimFile.IsOpen()) return 0;
  try {
    if (outputOption == "NOWRAP") {
      run.claimFile.RenameTo(run.gsASCIIFilenm);
      return 0;
    }
    // Written out, but kept open (and locked) while it is copied into lines.
    run.claimFile.Flush();
  } catch (...) {
    run.claimFile.Discard();
    run.diag.ReportError(" CloseASCIIout()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
  return WrapTheOutputFile(run, 80, "\r\n");
}

std::string TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

int16_t WrapTheOutputFile(RunState& run, size_t lineLength, std::string_view lineEnd) {
  run.WriteLog("WrapTheOutputFile()");
  try {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(run.claimFile.Path().c_str(), "rb"));
    if (!in) throw RunError::FromErrno(errno, true);
    OutputFile wrapped;
    wrapped.OpenTemporary(TemporaryPrefix(run.gsASCIIFilenm));
    // A block of whole lines at a time (the last block may end with a shorter line).
    const size_t linesPerBlock = std::max<size_t>(1, (1 << 20) / lineLength);
    const size_t blockSize = linesPerBlock * lineLength;
    const std::unique_ptr<char[]> block(new char[blockSize]);  // not filled in advance
    std::string out;
    out.reserve(linesPerBlock * (lineLength + lineEnd.size()));
    size_t got;
    while ((got = std::fread(block.get(), 1, blockSize, in.get())) > 0) {
      out.clear();
      for (size_t at = 0; at < got; at += lineLength) {
        out.append(block.get() + at, std::min(lineLength, got - at));
        out.append(lineEnd);
      }
      wrapped.Append(out);
    }
    if (std::ferror(in.get())) throw RunError::FromErrno(errno, true);
    wrapped.RenameTo(run.gsASCIIFilenm);
    run.claimFile.Discard();
    return 0;
  } catch (...) {
    run.claimFile.Discard();
    run.diag.ReportError(" WrapTheOutputFile()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

}  // namespace slv837i
