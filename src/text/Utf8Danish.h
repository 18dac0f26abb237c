#pragma once

#include <string>
#include <string_view>

namespace turnova::text {

// The page writer's conversion of a data text: every character beyond ASCII
// (æ ø å, but also ö, €, ...) becomes its UTF-8 form; ASCII stays.
std::string EncodeUtf8Danish(std::string_view cp1252);

// The names file reader's conversion. A text that is valid UTF-8 as a whole
// is read as UTF-8, a leading byte-order mark dropped, and a letter Windows-1252
// lacks becomes the letter without its accent, or '?' (see utf8ToCp1252);
// `substituted` tells whether that happened. Any other text is taken as
// Windows-1252 throughout and comes back unchanged.
std::string DecodeUtf8Danish(std::string_view text, bool* substituted = nullptr);

}  // namespace turnova::text
