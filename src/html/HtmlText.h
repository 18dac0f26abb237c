#pragma once

#include <string>
#include <string_view>

// Schedule printouts bound their print settings with these.
#include "html/PrintSettings.h"

namespace turnova::html {

// Replaces up to `maxCount` occurrences of `pattern`, left to right. The
// search goes on after each inserted replacement, so a replacement that holds
// its own pattern is never replaced again. Returns the number replaced.
int ReplaceText(std::string& text, std::string_view pattern, std::string_view replacement,
                int maxCount = 65535);

// Every "&" becomes "&amp;".
std::string EscapeAmp(std::string text);

// "&", "<", ">" and '"' become entities, so a data text can never open a tag
// or end an attribute.
std::string EscapeHtml(std::string_view text);

// A data text (Windows-1252) as it goes into a page: escaped, then UTF-8.
std::string pageText(std::string_view cp1252);
// The same, appended to a page being built: long lists make no text per cell.
void appendPageText(std::string& page, std::string_view cp1252);

// Removes every "/* ... */" block.
std::string StripCssComments(std::string text);

// The first court number of a court text: " Bane 3-4" gives 3, " Bane 5"
// gives 5; 0 when there is no blank or no number after it.
int FirstCourtNumber(std::string_view courtText);

// The file name of a pool, without extension: " PULJE " in any letter case
// becomes "p", blanks are tidied, full stops go, blanks and "/" become "_".
// "M1 Pulje 3" gives "M1p3".
std::string PoolFileName(std::string_view printLabel);

}  // namespace turnova::html
