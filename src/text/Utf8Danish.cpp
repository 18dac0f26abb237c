#include "text/Utf8Danish.h"

#include "text/Cp1252.h"

namespace turnova::text {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
}

std::string EncodeUtf8Danish(std::string_view cp1252) {
  // A page that declares UTF-8 must not hold a lone high byte, so every
  // character beyond ASCII goes out in its UTF-8 form, not just the Danish ones.
  return cp1252ToUtf8(cp1252);
}

std::string DecodeUtf8Danish(std::string_view text, bool* substituted) {
  if (substituted != nullptr) *substituted = false;
  // One encoding for the whole text: Windows-1252 bytes that happen to pair
  // up as UTF-8 ("Å" and a hard space) must not turn into another letter.
  if (!isValidUtf8(text)) return std::string(text);
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  return utf8ToCp1252(text, substituted);
}

}  // namespace turnova::text
