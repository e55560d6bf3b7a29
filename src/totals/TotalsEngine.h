#pragma once

#include "totals/AssessmentTotals.h"
#include "totals/EstimateTotals.h"
#include "totals/LineBuckets.h"
#include "totals/PaintRates.h"
#include "totals/PaintingSummary.h"
#include "totals/StoredPainting.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

// src/totals, the assessment totals: rules on plain input (GroupSums, AssessmentTotals,
// PaintingSummary, NetTotals, EstimateTotals, SignedSums; LossAdjustment of the miscellaneous
// reports, with StoredLossAdjustment), the rates as TotalsRates and PaintRates, the SQL in
// TotalsStore (line sums by LineBuckets in a fixed order, so a sum never depends on the lines'
// order) and PaintStore, the thin pages SummaryPage and PaintingPage, TotalsFigures (the totals
// of the open window or of a saved report, for printing) and TotalsEngine (this file), which
// after a commit reads only the lines the sheet stored (AssessmentHost::linesChanged).
// Uses: common, grid, assessment.

namespace vesk {

class AssessmentHost;
class PaintingPage;
class SummaryPage;
class VeskGrid;

// The assessment totals of a motor final report: the sums of its stored lines, the summary
// and totals grids, the painting summary, the net figures handed to the first page and the
// fee bill, and the stored estimate and painting figures. Nothing runs while the report
// was never saved. The Summary and Painting pages may come later (showOn): until then the
// totals keep what those pages would show.
class TotalsEngine : public QObject
{
    Q_OBJECT

public:
    explicit TotalsEngine(AssessmentHost& host, QObject* parent = nullptr);
    // Showing on these pages from the start.
    TotalsEngine(AssessmentHost& host, SummaryPage& summary, PaintingPage& painting, QObject* parent = nullptr);

    // From now on the totals show on these pages, which take at once what they would show.
    void showOn(SummaryPage& summary, PaintingPage& painting);

    // The rates of the report's tax grid (PaintRates::fromTaxGrid) for the painting summary;
    // none: the stored rates.
    std::function<PaintRates()> paintRates;
    // Whether the sums take the row taxes ("Apply tax"); none: the report's stored choice.
    std::function<bool()> applyTax;
    // Writes a value into the first-page row of a field name (nothing when none has it).
    std::function<void(const QString& fieldName, const QString& text)> setFirstPageField;
    // The fee bill's Estimate and Assessed boxes.
    std::function<void(const QString& estimate, const QString& assessed)> feeBillBoxes;

    // Reads the stored lines and recomputes everything from them; with store, also
    // keeps the painting percentages and summary stored when they changed.
    void Query_AssessmentSums(bool store);
    // After a change of the sheet: the totals, and the stored estimate and painting figures.
    void afterSheetChange();
    // The same after lines of the sheet were stored or deleted: only those lines are read
    // again, the others are the ones the last full read found.
    void linesChanged(const QList<qint64>& auttrans);
    // The stored estimate totals per group (Save_EstimateTotals).
    void saveEstimateTotals();
    // An add/less value was stored: its line, the grand total and the net figures follow.
    void addLessStored(const QString& fieldName, double value);
    // The report's stored percentages and summary lines into the painting page.
    void loadPainting();
    // The net figures into the first page and the fee bill (Set_NetTotals).
    void setNetTotals();

    const std::optional<AssessmentTotals>& totals() const { return m_totals; }

private:
    void Fill_AssessmentTotals(bool store);
    // When the running transaction rolls back, the totals are read again in full.
    void undoneOnRollback();
    void afterChange();
    void storePainting(const PaintingSummary::Lines& lines);
    bool applyTaxChoice() const;
    PaintPercentages percentages() const;
    void showPainting(const PaintingSummary::Lines& lines);

    AssessmentHost& m_host;
    SummaryPage* m_summary = nullptr;
    PaintingPage* m_painting = nullptr;
    // What the painting page shows, until there is one.
    PaintPercentages m_percent;
    bool m_split = false;
    std::optional<PaintingSummary::Lines> m_paintShown;
    std::optional<AssessmentTotals> m_totals;
    LineBuckets m_lines;        // the report's stored lines, as the totals last read them
    qint32 m_linesOf = 0;       // the report they are of; 0: none read
    std::optional<EstimateTotals> m_estimates; // of the last fill
    StoredPainting m_stored{PaintSheet::Assessment};
};

} // namespace vesk
