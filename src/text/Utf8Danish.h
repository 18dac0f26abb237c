#pragma once

#include <string>
#include <string_view>

namespace turnova::text {

// The page writer's conversion of a data text: every character beyond ASCII
// (æ ø å, but also ö, €, ...) becomes its UTF-8 form; ASCII stays.
std::string EncodeUtf8Danish(std::string_view cp1252);

// The names file reader's conversion: every UTF-8 sequence whose character
// Windows-1252 has becomes that single byte. Bytes that are not valid UTF-8,
// and characters the code page lacks, stay as they are, so a file already
// written in Windows-1252 passes through unchanged.
std::string DecodeUtf8Danish(std::string_view text);

}  // namespace turnova::text
