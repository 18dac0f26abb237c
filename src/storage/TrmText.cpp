#include "storage/TrmText.h"

#include "text/TextUtil.h"

namespace turnova {

std::string guardText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == ',') {
      c = kGuardedComma;
    } else if (c == '>') {
      c = kGuardedGreater;
    } else if (c == '\r' || c == '\n') {
      c = ' ';
    }
  }
  return out;
}

std::string unguardText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == kGuardedComma) {
      c = ',';
    } else if (c == kGuardedGreater) {
      c = '>';
    }
  }
  return out;
}

std::string_view trimTrmView(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

std::string trimTrm(std::string_view text) {
  return std::string(trimTrmView(text));
}

void splitValues(std::string_view segment, std::vector<std::string_view>& values) {
  values.clear();
  const std::size_t equals = segment.find('=');
  if (equals == std::string_view::npos) return;
  std::size_t end = segment.find('>', equals + 1);
  if (end == std::string_view::npos) end = segment.size();
  if (end == equals + 1) return;
  // Values are short: a plain walk beats a search call per comma.
  const char* const data = segment.data();
  std::size_t start = equals + 1;
  for (std::size_t i = start; i < end; ++i) {
    if (data[i] != ',') continue;
    values.emplace_back(data + start, i - start);
    start = i + 1;
  }
  values.emplace_back(data + start, end - start);
}

std::vector<std::string> valueList(std::string_view segment) {
  std::vector<std::string_view> views;
  splitValues(segment, views);
  return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> segmentValues(std::string_view line, std::string_view tag) {
  const std::size_t at = line.find(tag);
  if (at == std::string_view::npos) return {};
  return valueList(line.substr(at));
}

int trmNumber(std::string_view value) {
  return text::toIntDef(trimTrmView(value), 0);
}

}  // namespace turnova
