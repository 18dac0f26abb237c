#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace turnova::html {

// A page as it is assembled: chunks in order, each written followed by CR LF.
// Chunks are page bytes (UTF-8) and are written as they stand.
class PageBuffer {
 public:
  void clear() { chunks_.clear(); }
  void append(std::string chunk) { chunks_.push_back(std::move(chunk)); }
  const std::vector<std::string>& chunks() const { return chunks_; }
  std::string bytes() const;

 private:
  std::vector<std::string> chunks_;
};

// The five head lines with the title filled in (the title as page bytes).
// `charsetLower` writes "charset=utf-8" as the winner list has it;
// `doctypeBlank` ends the doctype line with a blank as the key page has it.
std::string headLines(std::string_view title, bool charsetLower = false, bool doctypeBlank = false);

// The schedule style sheet as written: font size filled in, comments gone.
std::string scheduleStyleSheet(int printSize);

// Head, schedule style sheet and the opening of the body. `title` is a data
// text (Windows-1252).
void appendScheduleHead(PageBuffer& page, std::string_view title, int printSize);

// The headline table with the tournament name and place (Windows-1252).
std::string headlineTable(std::string_view name, std::string_view location);

// The program's own notice, as page bytes.
extern const char* const kNoticeText;
// The notice div that ends the overview and the list pages.
std::string noticeDiv();

}  // namespace turnova::html
