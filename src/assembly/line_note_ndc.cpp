// Reading drug codes out of a line note.
#include "assembly/line_note_ndc.h"

#include "records/text_helpers.h"

namespace slv837i {

void ParseLineNoteNDC(Diagnostics& diag, std::string& note, std::array<std::string, 3>& codes) {
  try {
    constexpr std::string_view kMarker = "NDC ";
    for (std::string& code : codes) {
      size_t start = note.find(kMarker);
      if (start == std::string::npos) break;
      size_t from = start + kMarker.size();
      size_t end = note.find(' ', from);
      if (end == std::string::npos) end = note.size();
      code = Trim(std::string_view(note).substr(from, end - from));
      note.erase(start, end - start);
    }
  } catch (...) {
    diag.ReportErrorWithBox(" ParseLineNoteNDC() Error: ", AsRunError(std::current_exception()));
  }
}

}  // namespace slv837i
