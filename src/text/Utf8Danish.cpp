#include "text/Utf8Danish.h"

#include "text/Cp1252.h"

namespace turnova::text {

std::string EncodeUtf8Danish(std::string_view cp1252) {
  // A page that declares UTF-8 must not hold a lone high byte, so every
  // character beyond ASCII goes out in its UTF-8 form, not just the Danish ones.
  return cp1252ToUtf8(cp1252);
}

std::string DecodeUtf8Danish(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t ch = 0;
    const std::size_t length = decodeUtf8Sequence(text.substr(i), ch);
    const int byte = length > 1 ? unicodeToCp1252(ch) : -1;
    if (byte < 0) {
      out += text[i];
      ++i;
    } else {
      out += static_cast<char>(byte);
      i += length;
    }
  }
  return out;
}

}  // namespace turnova::text
