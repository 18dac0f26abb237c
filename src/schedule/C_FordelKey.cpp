/*
 * Answers which entries meet on which court in each round of a pool, using distribution keys
 * parsed once from text tables and keyed by entry count. A team tournament looks up its keys by
 * twice the pool size and has its own tables, and separate ones for preliminary matches. Entries
 * are 1-based in the tables and 0-based in the answers, and the negative results mark a round out
 * of range, a bye or an entry not found.
 */
#include "schedule/C_FordelKey.h"

#include <array>
#include <cstdlib>
#include <map>

#include "core/Settings.h"
#include "schedule/DistributionKeyTables.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

namespace {

// Each court row holds one "a-b" pair per round, and strtol skips the spaces between them. Pairs
// are stored court by court, so with 3 rounds, court 1 round 2 is at index 3*1+2 = 5. The byes row
// holds one entry number per round; the text is not checked.
FordelKey parse(const KeyTable& table) {
  FordelKey key;
  key.rounds = table.rounds;
  key.courts = table.courts;
  for (int court = 0; court < table.courts; ++court) {
    const char* p = table.courtRows[court];
    for (int round = 0; round < table.rounds; ++round) {
      char* end = nullptr;
      const int a = static_cast<int>(std::strtol(p, &end, 10));
      const int b = static_cast<int>(std::strtol(end + 1, &end, 10));  // past the '-'
      key.matches.emplace_back(a, b);
      p = end;
    }
  }
  if (table.byes != nullptr) {
    const char* p = table.byes;
    for (int round = 0; round < table.rounds; ++round) {
      char* end = nullptr;
      key.byes.push_back(static_cast<int>(std::strtol(p, &end, 10)));
      p = end;
    }
  }
  return key;
}

using KeyMap = std::map<int, FordelKey>;

KeyMap parseAll(std::span<const KeyTable> tables) {
  KeyMap keys;
  // A second table with the same entry count is ignored, since emplace keeps the first.
  for (const KeyTable& table : tables) keys.emplace(table.entries, parse(table));
  return keys;
}

// An entry count without a table gives one shared, default-built key.
const FordelKey& find(const KeyMap& keys, int entries) {
  static const FordelKey kNoKey;
  const auto it = keys.find(entries);
  return it == keys.end() ? kNoKey : it->second;
}

}  // namespace

const FordelKey& C_FordelKey::keyFor(int entries, StaevneFormat type, bool indledendeKampe) {
  // The three maps are parsed on the first call and kept for the program's life.
  static const KeyMap kPlain = parseAll(plainKeyTables());
  static const KeyMap kHold = parseAll(holdKeyTables());
  static const KeyMap kHoldPreliminary = parseAll(holdPreliminaryKeyTables());
  if (type != StaevneFormat::Hold) return find(kPlain, entries);
  // Preliminary keys apply only to 8, 10 or 12 team entries, and only with that setting on.
  if (indledendeKampe && (entries == 8 || entries == 10 || entries == 12)) {
    return find(kHoldPreliminary, entries);
  }
  return find(kHold, entries);
}

int C_FordelKey::entries(int size) const {
  // A team pool of 4 looks up the key for 8 entries.
  return settings_.type() == StaevneFormat::Hold ? 2 * size : size;
}

const FordelKey& C_FordelKey::key(int size) const {
  return keyFor(entries(size), settings_.type(), settings_.CheckBox_Hold_IndlKampe);
}

int C_FordelKey::rounds(int size) const {
  return key(size).rounds;
}

int C_FordelKey::courtsInRound(int size, int round) const {
  const FordelKey& k = key(size);
  // -1 means no key, and a round past the last has no courts.
  if (k.empty()) return -1;
  return round < k.rounds ? k.courts : 0;
}

std::pair<int, int> C_FordelKey::match(int size, int court, int round) const {
  const FordelKey& k = key(size);
  if (court < 0 || court >= k.courts || round < 0 || round >= k.rounds) return {-1, -1};
  const auto [a, b] = k.matches[k.rounds * court + round];
  // Returns 0-based entries, so "3-4" gives {2, 3}; a court or round out of range gives {-1, -1}.
  return {a - 1, b - 1};
}

int C_FordelKey::opponent(int size, int entry, int round) const {
  const FordelKey& k = key(size);
  // -20 marks a round out of range and -4 a bye. An entry met as either side of a pair gets the
  // other side, so entry 2 in "1-3" gets 0. An entry in no pair gets -10.
  if (round < 0 || round >= k.rounds) return -20;
  if (!k.byes.empty() && k.byes[round] == entry + 1) return -4;
  for (int court = 0; court < k.courts; ++court) {
    const auto [a, b] = k.matches[k.rounds * court + round];
    if (a == entry + 1) return b - 1;
    if (b == entry + 1) return a - 1;
  }
  return -10;
}

int C_FordelKey::courtOf(int size, int entry, int round) const {
  const FordelKey& k = key(size);
  // -70 marks a round out of range and -60 an entry whose number halved exceeds the court count.
  // An entry in no pair of the round, such as one with a bye, gets -50.
  if (round < 0 || round >= k.rounds) return -70;
  if (entry / 2 > k.courts) return -60;
  for (int court = 0; court < k.courts; ++court) {
    const auto [a, b] = k.matches[k.rounds * court + round];
    if (a == entry + 1 || b == entry + 1) return court;
  }
  return -50;
}

// Gives rows for a table that the caller opens; the text ends with the table's closing tag, and
// with no key it gives a single row saying the key is not defined.
std::string C_FordelKey::keyTable(int entries) const {
  const FordelKey& k = keyFor(entries, settings_.type(), settings_.CheckBox_Hold_IndlKampe);
  if (k.empty())
    return "<tr class=\"fordeling\"><td>Fordelingsnøgle ikke defineret</td></tr>\r\n</table>\r\n"_cp;
  const std::string cell = "<td class=\"fordlg\">";
  std::string html = " <tr class=\"fordeling-head\"><td ";
  html += " class=\"f-b-dlg\">Fordelingsnøgle:</td><td colspan=\""_cp + std::to_string(k.rounds) +
          "\" class=\"fordlg\">Kamprunde:</td></tr>\r\n";
  html += " <tr class=\"fordeling-head\"><td class=\"f-b-dlg\">Bane:</td>";
  for (int round = 1; round <= k.rounds; ++round) html += cell + std::to_string(round) + ":</td>";
  html += "</tr>\r\n";
  for (int court = 0; court < k.courts; ++court) {
    // Every court row starts with the same placeholder text instead of a court number.
    html += std::string(" <tr class=\"fordeling\"><td class=\"f-b-dlg\">") + kCourtPlaceholder + "</td>";
    for (int round = 0; round < k.rounds; ++round) {
      const auto [a, b] = k.matches[k.rounds * court + round];
      html += cell + std::to_string(a) + "-" + std::to_string(b) + "</td>";
    }
    html += "</tr>\r\n";
  }
  // The bye row is written only when the key has byes, one entry number per round.
  if (!k.byes.empty()) {
    html += "<tr class=\"fordeling\"><td class=\"f-b-dlg\">Oversidder:</td>";
    for (int bye : k.byes) html += cell + std::to_string(bye) + "</td>";
    html += "</tr>\r\n";
  }
  html += "  </table>\r\n";
  return html;
}

}  // namespace turnova
