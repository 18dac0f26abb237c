/*
 * Reads "#import(twenties:points)" markers from the class text of participant rows and stores them
 * as transferred results. parseImportMarker tells three cases apart: no marker, a marker that
 * cannot be read, and a readable marker. applyFinalsImportMarkers walks every data row, reports
 * unreadable markers by row and writes readable ones into the import columns. It also sets the
 * transfer mode on the first row of the entry's pool.
 */
#include "core/FinalsImport.h"

#include "core/C_Deltager.h"
#include "platform/Desktop.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

namespace turnova {

// Only the text from the first "#import" onward is examined, so a prefix such as a class name does
// not matter.
std::optional<ImportMarker> parseImportMarker(std::string_view classText) {
  const std::size_t at = classText.find("#import");
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view marker = classText.substr(at);
  const std::size_t open = marker.find('(');
  // Each delimiter is searched for only after the previous one, and npos is passed along. A
  // missing '(' therefore also makes the colon and close positions npos.
  const std::size_t colon = open == std::string_view::npos ? open : marker.find(':', open);
  const std::size_t close = colon == std::string_view::npos ? colon : marker.find(')', colon);
  ImportMarker out;
  // A marker without '(', ':' and ')' in that order is returned as present but not valid, not as
  // absent, so the caller reports it.
  if (close == std::string_view::npos) return out;
  // A value that is no number must not invent a result.
  const auto twenties = text::toInt(marker.substr(open + 1, colon - open - 1));
  const auto points = text::toInt(marker.substr(colon + 1, close - colon - 1));
  if (!twenties || !points) return out;
  return ImportMarker{true, *twenties, *points};
}

void applyFinalsImportMarkers(C_Deltager& d, Desktop& desktop) {
  const bool hold = d.type() == StaevneFormat::Hold;
  // Row 0 is the header, so the walk starts at row 1.
  for (int row = 1; row < d.rowCount(); ++row) {
    const auto marker = parseImportMarker(d.cell(row, Lc::Raekke));
    if (!marker) continue;
    if (!marker->valid) {
      desktop.showMessage("Import fejl fundet i Deltager-linje nr " + text::intToStr(row));
      continue;
    }
    // In a Hold tournament the odd rows use the second-pair import columns and the even rows use
    // the first-pair columns.
    const bool secondPair = hold && row % 2 == 1;
    d.setCell(row, secondPair ? dcol::kI20SecondPair : dcol::kI20, text::intToStr(marker->twenties));
    d.setCell(row, secondPair ? dcol::kIpSecondPair : dcol::kIp, text::intToStr(marker->points));
    // The transfer mode goes on the pool's first row, so one marked entry is enough to switch its
    // whole pool over.
    d.setCell(d.poolFirstRow(row), dcol::kImpF, text::intToStr(impf::kTransfer));
  }
}

}  // namespace turnova
