#include "text/Utf8Danish.h"

#include "text/Cp1252.h"

namespace turnova::text {

std::string EncodeUtf8Danish(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + 16);
  for (const char c : cp1252) {
    switch (static_cast<unsigned char>(c)) {
      case 0xE6: out += "\xC3\xA6"; break;
      case 0xF8: out += "\xC3\xB8"; break;
      case 0xE5: out += "\xC3\xA5"; break;
      case 0xC6: out += "\xC3\x86"; break;
      case 0xD8: out += "\xC3\x98"; break;
      case 0xC5: out += "\xC3\x85"; break;
      case 0xFC: out += "\xC3\xBC"; break;
      case 0xE9: out += "\xC3\xA9"; break;
      default: out += c;
    }
  }
  return out;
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
