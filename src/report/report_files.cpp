// The summary report as a PDF (libharu) and as a text file.
#include "report/report_files.h"

#include <hpdf.h>

#include <memory>
#include <vector>

#include "core/output_file.h"
#include "core/run_error.h"

namespace slv837i {

namespace {

// Landscape Letter in points, half-inch margins at top and bottom; Courier's characters are 0.6
// of the font size wide, so 135 columns at 8 points take 648 points, centred across the page.
constexpr double kPageWidth = 792;
constexpr double kPageHeight = 612;
constexpr double kFontSize = 8;
constexpr double kLineHeight = 9;
constexpr double kTopMargin = 36;
constexpr double kBottomMargin = 36;
constexpr double kCharWidth = kFontSize * 0.6;

// libharu reports errors to a handler; the handler notes the first one, and every step checks.
struct HaruError {
  HPDF_STATUS number = HPDF_OK;
  HPDF_STATUS detail = HPDF_OK;
};

void NoteError(HPDF_STATUS number, HPDF_STATUS detail, void* data) {
  auto* error = static_cast<HaruError*>(data);
  if (error->number == HPDF_OK) *error = HaruError{number, detail};
}

void Check(const HaruError& error) {
  if (error.number == HPDF_OK) return;
  char text[96];
  std::snprintf(text, sizeof text, "PDF error 0x%04X (detail %u)", static_cast<unsigned>(error.number),
                static_cast<unsigned>(error.detail));
  throw RunError{75, std::string("Path/File access error: ") + text};
}

struct DocFree {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};

}  // namespace

int PdfLinesPerPage() { return static_cast<int>((kPageHeight - kTopMargin - kBottomMargin) / kLineHeight); }

void WritePdfReport(const ReportPages& pages, const std::string& path, const std::string& title) {
  HaruError error;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree> pdf(HPDF_New(NoteError, &error));
  if (!pdf) throw RunError{7, "Out of memory"};
  HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_TITLE, title.c_str());
  HPDF_Font font = HPDF_GetFont(pdf.get(), "Courier", nullptr);
  Check(error);
  const double left = (kPageWidth - kCharWidth * pages.Width()) / 2;
  for (const ReportPages::Page& lines : pages.Pages()) {
    HPDF_Page page = HPDF_AddPage(pdf.get());
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, kFontSize);
    double baseline = kPageHeight - kTopMargin - kFontSize;
    for (const std::string& line : lines) {
      if (!line.empty()) HPDF_Page_TextOut(page, left, baseline, line.c_str());
      baseline -= kLineHeight;
    }
    HPDF_Page_EndText(page);
    Check(error);
  }
  HPDF_SaveToStream(pdf.get());
  Check(error);
  std::vector<HPDF_BYTE> bytes(HPDF_GetStreamSize(pdf.get()));
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ReadFromStream(pdf.get(), bytes.data(), &size);
  if (error.number == HPDF_STREAM_EOF) error = HaruError{};  // the whole stream was read
  Check(error);
  OutputFile file;
  file.Open(path);
  file.Append(std::string_view(reinterpret_cast<const char*>(bytes.data()), size));
  file.Close();
}

void WriteTextReport(const ReportPages& pages, const std::string& path) {
  OutputFile file;
  file.Open(path);
  bool first = true;
  for (const ReportPages::Page& lines : pages.Pages()) {
    if (!first) file.Append("\f");
    first = false;
    for (const std::string& line : lines) {
      file.Append(line);
      file.Append("\n");
    }
  }
  file.Close();
}

}  // namespace slv837i
