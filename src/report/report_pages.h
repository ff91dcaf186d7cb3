// The pages of a printed report: a line buffer of fixed width into which texts are placed at
// fixed columns, and the pages the printed lines fill. A page holds as many lines as the printer
// says; a new page starts with the page heading, which the report supplies.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace slv837i {

class ReportPages {
 public:
  using Page = std::vector<std::string>;

  ReportPages(int lineWidth, int linesPerPage) : width_(lineWidth), linesPerPage_(linesPerPage), line_(width_, ' ') {}

  // The routine that prints the page heading; it runs at every new page.
  void SetHeading(std::function<void()> heading) { heading_ = std::move(heading); }

  int Width() const { return width_; }
  // Overwrites the line buffer from column column (counted from 1) on; what passes the line width
  // is cut.
  void Place(int column, std::string_view text);
  // Places text so that it ends at the last column.
  void PlaceRight(std::string_view text) { Place(width_ - static_cast<int>(text.size()) + 1, text); }
  // Places text centred: starting at column (width - length) / 2.
  void PlaceCentred(std::string_view text) { Place((width_ - static_cast<int>(text.size())) / 2, text); }

  // Prints the line buffer (its trailing blanks dropped) and resets it to blanks. The first line of
  // the report, and a line that finds its page full, start a new page.
  void PrintLine();
  // Prints a line of one character repeated the line width.
  void PrintRule(char c);
  // Prints n empty lines.
  void PrintEmpty(int n);
  // Lines still free on the page (0 before the first page).
  int LinesLeft() const;
  // Ends the page and starts the next with its heading.
  void NewPage();

  const std::vector<Page>& Pages() const { return pages_; }
  int LinesPerPage() const { return linesPerPage_; }

 private:
  void Emit(std::string text);

  int width_;
  int linesPerPage_;
  std::string line_;
  std::vector<Page> pages_;
  std::function<void()> heading_;
  bool inHeading_ = false;
};

}  // namespace slv837i
