#include "schedule/C_Skema.h"

#include <algorithm>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/PoolResults.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

constexpr int kHeaderRows = 2;
constexpr int kWinnerTextPools = 400;  // only pools below this index keep a winner text

constexpr std::uint32_t kPoolNameColour = 0x00E0A0;
constexpr std::uint32_t kChangedColour = 0xFFFF80;
constexpr std::uint32_t kGrey = 0xC8C8C8;
constexpr std::uint32_t kSelectedColour = 0x66CCFF;
constexpr std::uint32_t kMirrorColour = 0xFFFF80;
constexpr std::uint32_t kFirstPlaceColour = 0x00FF00;
constexpr std::uint32_t kSecondPlaceColour = 0xFFFF00;
constexpr std::uint32_t kEvenRowColour = 0xFFE0FF;
constexpr std::uint32_t kOddRowColour = 0xDBFFDB;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct NameColumn {
  const char* header;
  int width;
};

// The name columns of each layout family, left of the "/" column.
std::vector<NameColumn> nameColumns(StaevneFormat type) {
  if (isSingleEntry(type)) return {{"Navn:", 240}, {"Klub:", 110}};
  if (type == StaevneFormat::ToKlubber)
    return {{"Navn-A:", 160}, {"Klub-A:", 90}, {"Navn-B:", 160}, {"Klub-B:", 90}};
  return {{"Navn-A:", 160}, {"Navn-B:", 160}, {"Klub:", 90}};
}

// The participant columns behind the name columns; a Hold team's second
// row shows Spiller-C and Spiller-D and no club.
std::vector<Lc> nameSources(StaevneFormat type, bool secondPair) {
  if (isSingleEntry(type)) return {Lc::SpillerA, Lc::Klub};
  if (type == StaevneFormat::ToKlubber) return {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::KlubB};
  if (secondPair) return {Lc::SpillerC, Lc::SpillerD};
  return {Lc::SpillerA, Lc::SpillerB, Lc::Klub};
}

// "Minus points:" stands in the (first) club column.
int minusLabelColumn(StaevneFormat type) {
  return type == StaevneFormat::Par || type == StaevneFormat::Hold ? 2 : 1;
}

// The three matches of a "4 mands mix" pool, by which players form a side.
const char* const kMixHeaders[3][2] = {{"1&2", "3&4"}, {"1&3", "2&4"}, {"1&4", "2&3"}};

// Per match and player (0-based): the partner and one opponent, 1-based.
constexpr int kMixPartner[3][4] = {{2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
constexpr int kMixOpponent[3][4] = {{3, 3, 1, 1}, {2, 1, 2, 1}, {2, 1, 1, 2}};

bool holdsX(const std::string& text) {
  return text.find('X') != std::string::npos;
}

std::string tabCaption(const std::string& poolName) {
  const std::string upper = text::upperCase(poolName);
  const auto at = upper.find(" PULJE ");
  if (at == std::string::npos) return poolName;
  return poolName.substr(0, at) + "p" + poolName.substr(at + 7);
}

}  // namespace

C_Skema::C_Skema(Settings& settings, C_Deltager& deltager, Desktop& desktop)
    : StringGrid_Skema(3, 12), settings_(settings), deltager_(deltager), desktop_(desktop) {}

void C_Skema::buildTabs() {
  settings_.TabControl_Skema_Tabs.clear();
  for (int row = 1; row < deltager_.rowCount(); ++row) {
    if (deltager_.isPoolStart(row))
      settings_.TabControl_Skema_Tabs.push_back(tabCaption(deltager_.cell(row, Lc::Pulje)));
  }
}

int C_Skema::poolCount() const {
  int pools = 0;
  for (int row = 1; row < deltager_.rowCount(); ++row) pools += deltager_.isPoolStart(row) ? 1 : 0;
  return pools;
}

// --- Layout ---------------------------------------------------------------

void C_Skema::buildLayout() {
  TextGrid& g = StringGrid_Skema;
  const std::vector<NameColumn> names = nameColumns(type_);
  f_ = static_cast<int>(names.size()) + 1;
  const int s = sumColumn();
  const bool mix = type_ == StaevneFormat::FireMandsMix;
  const bool hold = type_ == StaevneFormat::Hold;
  g.beginUpdate();
  g.setRowCount(0);
  g.setColCount(f_ + n_ + 8 + (transfer_ ? 3 : 0) + (exportShown_ ? 1 : 0));
  g.setRowCount(n_ + 3);
  g.setFixedRows(kHeaderRows);
  g.setFixedCols(0);
  g.clearCells();
  for (std::size_t i = 0; i < names.size(); ++i) {
    g.setCell(1, static_cast<int>(i), names[i].header);
    g.setColWidth(static_cast<int>(i), names[i].width);
  }
  g.setCell(1, f_ - 1, "/");
  g.setColWidth(f_ - 1, 23);
  for (int j = 0; j < n_; ++j) {
    const std::string label = " " + intToStr(j + 1) + ":";
    g.setCell(j + kHeaderRows, f_ - 1, label);
    if (mix) {
      g.setColWidth(f_ + j, j < 3 ? 30 : 0);
      if (j < 3) {
        g.setCell(0, f_ + j, kMixHeaders[j][0]);
        g.setCell(1, f_ + j, kMixHeaders[j][1]);
      }
    } else {
      g.setCell(1, f_ + j, label);
      g.setColWidth(f_ + j, 28);
    }
  }
  if (transfer_) {
    const int t = f_ + n_;
    g.setColWidth(t, 5);
    g.setCell(0, t + 1, "OVER-");
    g.setCell(1, t + 1, " 20'ere");
    g.setColWidth(t + 1, 45);
    g.setCell(0, t + 2, "FØRT"_cp);
    g.setCell(1, t + 2, " Points");
    g.setColWidth(t + 2, 45);
  }
  const std::string sum = transfer_ ? " SUM:" : "";
  g.setColWidth(s, 5);
  g.setCell(0, s + 1, sum);
  g.setCell(1, s + 1, " 20'ere");
  g.setColWidth(s + 1, 42);
  g.setCell(1, s + 2, " + Points");
  g.setColWidth(s + 2, mix ? 0 : 52);
  g.setCell(1, s + 3, " - Points");
  g.setColWidth(s + 3, mix ? 0 : 52);
  g.setCell(0, s + 4, "Indiv.");
  g.setCell(1, s + 4, " IALT:");
  g.setColWidth(s + 4, hold ? 42 : 0);
  g.setCell(0, s + 5, transfer_ ? " SUM:" : hold ? " SUM" : "");
  g.setCell(1, s + 5, " IALT:");
  g.setColWidth(s + 5, 42);
  g.setColWidth(s + 6, 5);
  g.setCell(1, s + 7, " PLAC:");
  g.setColWidth(s + 7, 52);
  if (exportShown_) {
    g.setCell(0, s + 8, "Finale");
    g.setCell(1, s + 8, "Export");
    g.setColWidth(s + 8, 45);
  }
  if (!mix) g.setCell(n_ + kHeaderRows, minusLabelColumn(type_), "Minus points:");
  g.endUpdate();
}

bool C_Skema::isOwn(int opponent, int entry) const {
  if (type_ == StaevneFormat::FireMandsMix) return false;
  return !isMatchCell(type_, opponent, entry);
}

int C_Skema::resultColumnCount() const {
  return type_ == StaevneFormat::FireMandsMix ? std::min(n_, 3) : n_;
}

bool C_Skema::isResultCell(int col, int row) const {
  const int j = col - f_;
  const int r = row - kHeaderRows;
  return poolLoaded() && r >= 0 && r < n_ && j >= 0 && j < resultColumnCount();
}

void C_Skema::fillRows() {
  TextGrid& g = StringGrid_Skema;
  const bool hold = type_ == StaevneFormat::Hold;
  for (int r = 0; r < n_; ++r) {
    const int row = r + kHeaderRows;
    const int p = participantRow(type_, firstRow_, r);
    const bool secondPair = hold && r % 2 == 1;
    const std::vector<Lc> sources = nameSources(type_, secondPair);
    for (std::size_t i = 0; i < sources.size(); ++i)
      g.setCell(row, static_cast<int>(i), deltager_.cell(p, sources[i]));
    for (int j = 0; j < n_; ++j) {
      g.setCell(row, f_ + j, isOwn(j, r) ? " XX" : deltager_.cell(p, resultColumn(type_, n_, r, j)));
    }
    if (transfer_) {
      g.setCell(row, f_ + n_ + 1, intToStr(deltager_.number(p, transferTwentiesColumn(type_, r))));
      g.setCell(row, f_ + n_ + 2, intToStr(deltager_.number(p, transferPointsColumn(type_, r))));
    }
    if (exportShown_ && !secondPair) {
      g.setCell(row, exportColumn(), text::upperCase(deltager_.cell(p, dcol::kEx)) == "EXPORT" ? "1" : "");
    }
  }
}

// --- Load and store --------------------------------------------------------

bool C_Skema::loadPool(int index) {
  const int first = deltager_.poolStartOfPoolNumber(index);
  if (index < 0 || first >= deltager_.rowCount()) return false;
  const StaevneFormat type = deltager_.type();
  const int size = deltager_.poolSize(first);
  if (type == StaevneFormat::FireMandsMix && size >= 5) {
    desktop_.messageBox(
        "Pulje \"" + deltager_.cell(first, Lc::Pulje) +
            "\" er for stor; der må KUN være 4 spillere!\r\n (Se deltagerliste; skema ignoreres!)"_cp,
        "Fejl: Puljen er for stor", Buttons::Ok);
    return false;
  }
  poolIndex_ = index;
  firstRow_ = first;
  poolSize_ = size;
  type_ = type;
  settings_.TabControl_Skema_TabIndex = index;

  const int impF = deltager_.number(first, dcol::kImpF);
  transfer_ = (impF & impf::kTransfer) != 0;
  settings_.CheckBox_ImportResult = transfer_;
  settings_.CheckBox_AutoTransfer_Result_Enabled = transfer_ && deltager_.isCopied(first);
  settings_.CheckBox_AutoTransfer_Result =
      settings_.CheckBox_AutoTransfer_Result_Enabled && (impF & impf::kAutoTransfer) != 0;

  if (poolTooLarge(type, size)) {
    const std::string limit = type == StaevneFormat::Hold
                                  ? intToStr(kMaxHoldTeams) + " HOLD (á 2 par) i en pulje!"_cp
                                  : intToStr(kMaxEntryRows - 1) + " spillere (par) i en pulje!";
    desktop_.showInformation("Der er fundet FEJL",
                             "    ********** FEJL ************\r\n\r\n   Puljen er for stor!\r\n\r\n"
                             " Der må max være "_cp +
                                 limit);
  }
  n_ = entryRowsOfPool(type, size);
  exportShown_ = settings_.CheckBox_ExportNames;

  StringGrid_Skema.beginUpdate();
  buildLayout();
  for (int i = 0; i < f_ - 1; ++i) {
    const int width = deltager_.number(first, dcol::kW0 + i, -1);
    if (width > 5) StringGrid_Skema.setColWidth(i, width);
  }
  StringGrid_Skema.setCell(0, 0, deltager_.cell(first, Lc::Pulje));
  StringGrid_Skema.setCell(0, 1, deltager_.cell(first, Lc::Bane));
  fillRows();
  StringGrid_Skema.endUpdate();

  recalculate(true);
  mirrorCol_ = mirrorRow_ = -1;
  park();
  if (!everyResultFilled()) {
    group_ = InputGroup::Results;
  } else if (group_ == InputGroup::Results) {
    group_ = InputGroup::None;
  }
  settings_.Edit_WinnerInfo = index < kWinnerTextPools ? deltager_.cell(first, dcol::kInfo) : std::string();
  return true;
}

// The grid may be written back only while the table still holds the pool
// it was loaded from.
bool C_Skema::stillValid() const {
  return poolLoaded() && firstRow_ < deltager_.rowCount() &&
         deltager_.poolStartOfPoolNumber(poolIndex_) == firstRow_ &&
         deltager_.poolSize(firstRow_) == poolSize_ && deltager_.type() == type_;
}

int C_Skema::poolImpF() const {
  return (transfer_ ? impf::kTransfer : 0) +
         (settings_.CheckBox_AutoTransfer_Result ? impf::kAutoTransfer : 0);
}

void C_Skema::storePool() {
  if (!stillValid()) return;
  const TextGrid& g = StringGrid_Skema;
  bool changed = false;
  const auto put = [&](int row, int col, std::string text) {
    if (deltager_.cell(row, col) == text) return;
    deltager_.setCell(row, col, std::move(text));
    changed = true;
  };
  deltager_.StringGrid_Deltager.beginUpdate();
  for (int i = 0; i < f_ - 1; ++i) {
    if (g.colWidth(i) > 5) deltager_.setCell(firstRow_, dcol::kW0 + i, intToStr(g.colWidth(i)));
  }
  if (poolIndex_ < kWinnerTextPools) put(firstRow_, dcol::kInfo, settings_.Edit_WinnerInfo);
  put(firstRow_, dcol::kImpF, intToStr(poolImpF()));
  const bool hold = type_ == StaevneFormat::Hold;
  for (int r = 0; r < n_; ++r) {
    const int row = r + kHeaderRows;
    const int p = participantRow(type_, firstRow_, r);
    for (int j = 0; j < n_; ++j) {
      const std::string& text = g.cell(row, f_ + j);
      put(p, resultColumn(type_, n_, r, j), holdsX(text) ? std::string() : text);
    }
    if (transfer_) {
      put(p, transferTwentiesColumn(type_, r), intToStr(text::toIntDef(g.cell(row, f_ + n_ + 1), 0)));
      put(p, transferPointsColumn(type_, r), intToStr(text::toIntDef(g.cell(row, f_ + n_ + 2), 0)));
    }
    if (exportShown_ && !(hold && r % 2 == 1)) {
      put(p, dcol::kEx, text::toIntDef(g.cell(row, exportColumn()), 0) >= 1 ? "export" : "");
    }
  }
  if (changed) deltager_.markPoolChanged(firstRow_);
  recomputePool(deltager_, firstRow_);
  deltager_.StringGrid_Deltager.endUpdate();
}

bool C_Skema::everyResultFilled() const {
  for (int r = 0; r < n_; ++r) {
    for (int j = 0; j < resultColumnCount(); ++j) {
      if (isOwn(j, r)) continue;
      if (text::trim(StringGrid_Skema.cell(r + kHeaderRows, f_ + j)).empty()) return false;
    }
  }
  return true;
}

// --- Recalculate -----------------------------------------------------------

void C_Skema::recalculate(bool warnTies) {
  if (!poolLoaded()) return;
  TextGrid& g = StringGrid_Skema;
  const bool mix = type_ == StaevneFormat::FireMandsMix;
  const bool hold = type_ == StaevneFormat::Hold;
  const int s = sumColumn();
  sheet_.clear();
  sheet_.count = n_;
  bool anyNumber = false;
  bool allNumbers = true;
  constexpr int kNoNumber = -1000000;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const int v = text::toIntDef(g.cell(r + kHeaderRows, f_ + c), kNoNumber);
      sheet_.score[c][r] = v == kNoNumber ? 0 : v;
      if (c >= resultColumnCount() || isOwn(c, r)) continue;
      if (v == kNoNumber) {
        allNumbers = false;
      } else {
        anyNumber = true;
      }
    }
    if (transfer_) {
      sheet_.transferredTwenties[r] = text::toIntDef(g.cell(r + kHeaderRows, f_ + n_ + 1), 0);
      sheet_.transferredPoints[r] = text::toIntDef(g.cell(r + kHeaderRows, f_ + n_ + 2), 0);
    }
  }
  g.beginUpdate();
  for (int r = 0; r < n_; ++r) {
    for (int col = s + 1; col <= s + 7; ++col) g.setCell(r + kHeaderRows, col, std::string());
  }
  if (!mix) {
    for (int j = 0; j < n_; ++j) g.setCell(n_ + kHeaderRows, f_ + j, std::string());
  }
  placementsShown_ = allNumbers || settings_.CheckBox_ShowResultColumn;

  bool unresolved = false;
  if (anyNumber) unresolved = computeStandings(ranking_, sheet_, type_, allNumbers);
  const bool ranked = anyNumber && ranking_.count > 0;
  if (ranked) {
    for (int r = 0; r < n_; ++r) {
      const int row = r + kHeaderRows;
      g.setCell(row, s + 1, intToStr(sheet_.twenties[r]));
      g.setCell(row, s + 2, intToStr(sheet_.plus[r]));
      g.setCell(row, s + 3, intToStr(sheet_.minus[r]));
      if (!mix) g.setCell(n_ + kHeaderRows, f_ + r, intToStr(sheet_.minus[r]));
      if (hold) g.setCell(row, s + 4, intToStr(sheet_.plus[r] - sheet_.minus[r]));
      if (hold && r % 2 == 1) continue;
      g.setCell(row, s + 5, intToStr(sheet_.total[r]));
      if (placementsShown_) g.setCell(row, s + 7, intToStr(sheet_.placement[r]));
    }
  }
  g.endUpdate();
  if (stillValid()) {
    writeStandings(deltager_, firstRow_, sheet_, ranked);
    if (deltager_.onPoolChanged) deltager_.onPoolChanged(firstRow_);
  }
  if (unresolved && warnTies) tieWarning.show(desktop_);
}

// --- Selection and keys ------------------------------------------------------

void C_Skema::park() {
  curCol_ = StringGrid_Skema.colCount() - 1;
  curRow_ = 0;
  editing_ = false;
}

void C_Skema::setCurrent(int col, int row) {
  curCol_ = col;
  curRow_ = row;
  editing_ = false;
  if (group_ == InputGroup::Results && type_ != StaevneFormat::FireMandsMix && isResultCell(col, row)) {
    mirrorCol_ = f_ + (row - kHeaderRows);
    mirrorRow_ = (col - f_) + kHeaderRows;
  } else {
    mirrorCol_ = mirrorRow_ = -1;
  }
}

// Shows what is wrong with the match of a result cell; true when something was.
bool C_Skema::validateCell(int col, int row) {
  if (!isResultCell(col, row) || isOwn(col - f_, row - kHeaderRows)) return false;
  if (type_ == StaevneFormat::FireMandsMix) return false;
  const int r = row - kHeaderRows;
  const int c = col - f_;
  return reportResult(
      checkPair(StringGrid_Skema.cell(row, col), StringGrid_Skema.cell(c + kHeaderRows, f_ + r)), desktop_);
}

bool C_Skema::askGroupChange(InputGroup target) {
  if (target == group_) return true;
  const Answer answer = desktop_.messageBox(
      " Du er ved at skifte til at indtaste i en anden indtastningsgruppe!! \n\r Klik på OK du vil indtaste her.\n\r"_cp,
      "Indtastningsadvarsel.", Buttons::OkCancel);
  if (answer != Answer::Ok) return false;
  group_ = target;
  mirrorCol_ = mirrorRow_ = -1;
  park();
  return true;
}

bool C_Skema::isSelectable(int col, int row) const {
  switch (cellKind(col, row)) {
    case SkemaCellKind::Result:
    case SkemaCellKind::Transfer: return true;
    case SkemaCellKind::Export: return !(type_ == StaevneFormat::Hold && (row - kHeaderRows) % 2 == 1);
    default: return false;
  }
}

bool C_Skema::isEditable(int col, int row) const {
  if (!isSelectable(col, row) || col != curCol_ || row != curRow_) return false;
  const SkemaCellKind kind = cellKind(col, row);
  if (kind == SkemaCellKind::Result) return group_ == InputGroup::Results;
  if (kind == SkemaCellKind::Transfer) return group_ == InputGroup::Transfer;
  return group_ == InputGroup::Export;
}

bool C_Skema::selectCell(int col, int row) {
  if (!poolLoaded()) return false;
  if (col == curCol_ && row == curRow_) return isSelectable(col, row);
  validateCell(curCol_, curRow_);
  if (!isSelectable(col, row)) return false;
  const SkemaCellKind kind = cellKind(col, row);
  const InputGroup target = kind == SkemaCellKind::Result     ? InputGroup::Results
                            : kind == SkemaCellKind::Transfer ? InputGroup::Transfer
                                                              : InputGroup::Export;
  if (!askGroupChange(target)) return false;
  setCurrent(col, row);
  return true;
}

std::pair<int, int> C_Skema::nextResultCell(int col, int row) const {
  for (int r = row; r < n_ + kHeaderRows; ++r) {
    for (int c = r == row ? col + 1 : f_; c < f_ + resultColumnCount(); ++c) {
      if (isResultCell(c, r) && !isOwn(c - f_, r - kHeaderRows)) return {c, r};
    }
  }
  return {col, row};
}

std::optional<std::pair<int, int>> C_Skema::firstResultCell() const {
  const auto next = nextResultCell(f_ - 1, kHeaderRows);
  if (next == std::pair<int, int>{f_ - 1, kHeaderRows}) return std::nullopt;
  return next;
}

std::optional<std::pair<int, int>> C_Skema::currentMatch() const {
  if (mirrorCol_ < 0) return std::nullopt;
  return std::pair<int, int>{mirrorCol_ - f_, mirrorRow_ - kHeaderRows};
}

bool C_Skema::keyDown(GridKey key) {
  if (!poolLoaded()) return false;
  if (group_ == InputGroup::Transfer || group_ == InputGroup::Export) return true;
  if (key == GridKey::Enter) {
    if (!isResultCell(curCol_, curRow_)) {
      // From outside the result cells Enter leads into the first of them.
      if (const auto first = firstResultCell()) selectCell(first->first, first->second);
      return isEditable(curCol_, curRow_);
    }
    if (group_ != InputGroup::Results) return false;
    if (validateCell(curCol_, curRow_)) return isEditable(curCol_, curRow_);
    const auto [col, row] = nextResultCell(curCol_, curRow_);
    recalculate(true);
    if (col != curCol_ || row != curRow_) setCurrent(col, row);
  }
  return isEditable(curCol_, curRow_);
}

void C_Skema::writeResultThrough(int col, int row) {
  const int r = row - kHeaderRows;
  const int j = col - f_;
  const std::string& text = StringGrid_Skema.cell(row, col);
  const int p = participantRow(type_, firstRow_, r);
  const int pc = resultColumn(type_, n_, r, j);
  std::string stored = holdsX(text) ? std::string() : text;
  if (deltager_.cell(p, pc) == stored) return;
  deltager_.setCell(p, pc, std::move(stored));
  deltager_.markPoolChanged(firstRow_);
}

// In "4 mands mix" one typed value fills the whole match: the partner gets
// the same, and a side that lost gives the other side its 20.
void C_Skema::applyMixRule() {
  TextGrid& g = StringGrid_Skema;
  const int c = curCol_ - f_;
  const int r = curRow_ - kHeaderRows;
  if (c < 0 || c >= 3 || r < 0 || r >= 4) return;
  const auto rowOf = [&](int player) { return player - 1 < n_ ? player - 1 + kHeaderRows : -1; };
  const std::string typed = g.cell(curRow_, curCol_);
  const int partner = rowOf(kMixPartner[c][r]);
  const int opponentPlayer = kMixOpponent[c][r];
  const int opponent = rowOf(opponentPlayer);
  const int opponentPartner = rowOf(kMixPartner[c][opponentPlayer - 1]);
  if (partner >= 0) g.setCell(partner, curCol_, typed);
  const std::string value = text::trim(typed);
  if (value != "20" && !value.empty() && opponent >= 0 && g.cell(opponent, curCol_).empty()) {
    g.setCell(opponent, curCol_, "20");
    if (opponentPartner >= 0) g.setCell(opponentPartner, curCol_, "20");
  }
  reportResult(checkPair(typed, opponent >= 0 ? g.cell(opponent, curCol_) : std::string()), desktop_);
  for (int row : {partner, opponent, opponentPartner}) {
    if (row >= 0) writeResultThrough(curCol_, row);
  }
}

void C_Skema::keyUp() {
  if (!stillValid()) return;
  if (group_ == InputGroup::Results) {
    if (!isResultCell(curCol_, curRow_) || isOwn(curCol_ - f_, curRow_ - kHeaderRows)) return;
    deltager_.StringGrid_Deltager.beginUpdate();
    writeResultThrough(curCol_, curRow_);
    if (type_ == StaevneFormat::FireMandsMix) applyMixRule();
    recomputePool(deltager_, firstRow_);
    deltager_.StringGrid_Deltager.endUpdate();
    recalculate(false);
  } else if (group_ == InputGroup::Transfer) {
    // Written through like a result, so the table never lags behind the grid.
    const int r = curRow_ - kHeaderRows;
    const int p = participantRow(type_, firstRow_, r);
    const bool twenties = curCol_ == f_ + n_ + 1;
    const int pc = twenties ? transferTwentiesColumn(type_, r) : transferPointsColumn(type_, r);
    const std::string value = intToStr(text::toIntDef(StringGrid_Skema.cell(curRow_, curCol_), 0));
    if (deltager_.cell(p, pc) != value) {
      deltager_.setCell(p, pc, value);
      deltager_.markPoolChanged(firstRow_);
    }
    recomputePool(deltager_, firstRow_);
    recalculate(false);
  }
}

void C_Skema::setEditText(std::string text) {
  if (!isEditable(curCol_, curRow_)) return;
  StringGrid_Skema.setCell(curRow_, curCol_, std::move(text));
  editing_ = true;
  keyUp();
}

void C_Skema::moveBy(int dCol, int dRow) {
  if (!isSelectable(curCol_, curRow_)) {
    if (const auto first = firstResultCell()) selectCell(first->first, first->second);
    return;
  }
  // Cells that cannot be selected are stepped over.
  for (int col = curCol_ + dCol, row = curRow_ + dRow;
       col >= 0 && row >= 0 && col < StringGrid_Skema.colCount() && row < StringGrid_Skema.rowCount();
       col += dCol, row += dRow) {
    if (isSelectable(col, row)) {
      selectCell(col, row);
      return;
    }
  }
}

void C_Skema::keyPress(GridKey key, std::string_view typed) {
  switch (key) {
    case GridKey::Enter: keyDown(key); return;
    case GridKey::Left: moveBy(-1, 0); return;
    case GridKey::Right: moveBy(1, 0); return;
    case GridKey::Up: moveBy(0, -1); return;
    case GridKey::Down: moveBy(0, 1); return;
    default: break;
  }
  if (!keyDown(key)) return;
  std::string text = editing_ ? StringGrid_Skema.cell(curRow_, curCol_) : std::string();
  if (key == GridKey::Text) {
    text += typed;
  } else if (key == GridKey::Backspace) {
    text = StringGrid_Skema.cell(curRow_, curCol_);
    if (!text.empty()) text.pop_back();
  } else {
    text.clear();
  }
  setEditText(std::move(text));
}

// --- Transfer of points ------------------------------------------------------

void C_Skema::writeImpF() {
  const std::string value = intToStr(poolImpF());
  if (deltager_.cell(firstRow_, dcol::kImpF) == value) return;
  deltager_.setCell(firstRow_, dcol::kImpF, value);
  deltager_.markPoolChanged(firstRow_);
}

void C_Skema::importResultChanged(bool on) {
  settings_.CheckBox_ImportResult = on;
  if (!stillValid()) return;
  storePool();
  transfer_ = on;
  settings_.CheckBox_AutoTransfer_Result_Enabled = on && deltager_.isCopied(firstRow_);
  if (!settings_.CheckBox_AutoTransfer_Result_Enabled) settings_.CheckBox_AutoTransfer_Result = false;
  writeImpF();
  recomputeChain(deltager_, firstRow_);
  loadPool(poolIndex_);
}

void C_Skema::autoTransferChanged(bool on) {
  if (!settings_.CheckBox_AutoTransfer_Result_Enabled || !stillValid()) return;
  storePool();
  settings_.CheckBox_AutoTransfer_Result = on;
  writeImpF();
  recomputeChain(deltager_, firstRow_);
  loadPool(poolIndex_);
}

void C_Skema::leave() {
  if (!stillValid()) return;
  validateCell(curCol_, curRow_);
  storePool();
}

// --- Cell kinds and colours ------------------------------------------------

SkemaCellKind C_Skema::cellKind(int col, int row) const {
  const TextGrid& g = StringGrid_Skema;
  if (!poolLoaded() || col < 0 || row < 0 || col >= g.colCount() || row >= g.rowCount()) {
    return SkemaCellKind::Outside;
  }
  if (row == 0 && col <= 1) return SkemaCellKind::PoolName;
  if (row < kHeaderRows) return SkemaCellKind::Header;
  if (row == n_ + kHeaderRows) return SkemaCellKind::MinusRow;
  if (col < f_ - 1) return SkemaCellKind::Name;
  if (col == f_ - 1) return SkemaCellKind::RowLabel;
  const int r = row - kHeaderRows;
  if (col < f_ + n_) {
    const int j = col - f_;
    if (j >= resultColumnCount()) return SkemaCellKind::Unused;
    return isOwn(j, r) ? SkemaCellKind::Own : SkemaCellKind::Result;
  }
  const int s = sumColumn();
  if (transfer_ && col < s) return col == f_ + n_ ? SkemaCellKind::Spacer : SkemaCellKind::Transfer;
  if (col == s || col == s + 6) return SkemaCellKind::Spacer;
  if (col <= s + 5) return SkemaCellKind::Sum;
  if (col == s + 7) return SkemaCellKind::Placement;
  return SkemaCellKind::Export;
}

CellColour C_Skema::cellColour(int col, int row, bool selected) const {
  if (selected) return {kSelectedColour, kWhite};
  if (col == mirrorCol_ && row == mirrorRow_) return {kMirrorColour, kBlack};
  const SkemaCellKind kind = cellKind(col, row);
  switch (kind) {
    case SkemaCellKind::PoolName:
      return {deltager_.testFlags(firstRow_, md::kChanged) ? kChangedColour : kPoolNameColour, kBlack};
    case SkemaCellKind::Header:
    case SkemaCellKind::MinusRow:
    case SkemaCellKind::RowLabel:
    case SkemaCellKind::Own:
    case SkemaCellKind::Spacer:
    case SkemaCellKind::Outside: return {kGrey, kBlack};
    default: break;
  }
  const int r = row - kHeaderRows;
  const bool hold = type_ == StaevneFormat::Hold;
  if (hold && r % 2 == 1 && col >= sumColumn() + 5) return {kGrey, kBlack};
  if (kind == SkemaCellKind::Placement) {
    const std::string place = text::trim(StringGrid_Skema.cell(row, col));
    if (place == "1") return {kFirstPlaceColour, kBlack};
    if (place == "2") return {kSecondPlaceColour, kBlack};
  }
  const int band = hold ? r / 2 : r;
  return {band % 2 == 0 ? kEvenRowColour : kOddRowColour, kBlack};
}

}  // namespace turnova
