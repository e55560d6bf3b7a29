#pragma once

#include "totals/PaintingSummary.h"

#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace vesk {

// Which painting page a report's rows belong to: the assessment's (PaintCalc,
// PaintCalcSummary) or the bill check's (PaintCalcFbc, PaintCalcSummaryFbc).
enum class PaintSheet { Assessment, BillCheck };

// The SQL of a report's painting percentages and painting summary lines.
namespace PaintStore {

// The table of the sheet's percentages, and the field of each of its rates in the order of
// PaintPercentages (paint material, paint labour, dent material, dent labour).
QString percentTable(PaintSheet sheet);
const QStringList& percentFields();

// Replaces the report's percentages row, in one transaction.
void savePercentages(PaintSheet sheet, qint32 transactionno, const PaintPercentages& percent);
// The report's percentages; none when it has no row.
std::optional<PaintPercentages> loadPercentages(PaintSheet sheet, qint32 transactionno);

// Replaces the report's summary lines by these, in line order, in one transaction.
void saveSummary(PaintSheet sheet, qint32 transactionno, const PaintingSummary::Lines& lines);
// The report's summary lines in stored order (at most 18); empty when it has none.
std::vector<PaintSummaryLine> loadSummary(PaintSheet sheet, qint32 transactionno);

} // namespace PaintStore
} // namespace vesk
