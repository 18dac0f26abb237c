/*
 * Bounds the two schedule print settings taken from their edit texts and writes the bounded
 * numbers back, so that later reads of the fields see the same values the printout used.
 */
#include "html/PrintSettings.h"

#include <algorithm>

#include "text/TextUtil.h"

namespace turnova::html {

int boundedPrintSize(std::string_view text) {
  return std::clamp(text::toIntDef(text, 0), 40, 120);
}

int boundedNoHeaderLimit(std::string_view text, bool hold) {
  // This only caps the value, so a negative number such as "-5" stays -5.
  return std::min(text::toIntDef(text, 0), hold ? 21 : 42);
}

PrintSettings normalisePrintSettings(std::string& editPrintSize, std::string& editNoHeaderLimit, bool hold) {
  const PrintSettings p{boundedPrintSize(editPrintSize), boundedNoHeaderLimit(editNoHeaderLimit, hold)};
  editPrintSize = text::intToStr(p.printSize);
  editNoHeaderLimit = text::intToStr(p.noHeaderLimit);
  return p;
}

}  // namespace turnova::html
