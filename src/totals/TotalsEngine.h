#pragma once

#include "totals/AssessmentTotals.h"
#include "totals/EstimateTotals.h"
#include "totals/LineBuckets.h"
#include "totals/PaintingSummary.h"
#include "totals/StoredPainting.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace vesk {

class AssessmentHost;
class PaintingPage;
class SummaryPage;
class VeskGrid;

// The assessment totals of a motor final report: the sums of its stored lines, the summary
// and totals grids, the painting summary, the net figures handed to the first page and the
// fee bill, and the stored estimate and painting figures. Nothing runs while the report
// was never saved.
class TotalsEngine : public QObject
{
    Q_OBJECT

public:
    TotalsEngine(AssessmentHost& host, SummaryPage& summary, PaintingPage& painting, QObject* parent = nullptr);

    // The report's tax grid (laid out like Fgtax) for the painting rates; none: the stored rates.
    std::function<const VeskGrid*()> taxGrid;
    // Whether the sums take the row taxes ("Apply tax"); none: the report's stored choice.
    std::function<bool()> applyTax;
    // Writes a value into the first-page row of a field name (nothing when none has it).
    std::function<void(const QString& fieldName, const QString& text)> setFirstPageField;
    // The fee bill's Estimate and Assessed boxes.
    std::function<void(const QString& estimate, const QString& assessed)> feeBillBoxes;

    // Recomputes everything from the stored lines (Fill_AssessmentTotals); with store, also
    // keeps the painting percentages and summary stored when they changed.
    void fill(bool store);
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
    void show(bool store);
    // When the running transaction rolls back, the totals are read again in full.
    void undoneOnRollback();
    void afterChange();
    void storePainting(const PaintingSummary::Lines& lines);
    bool applyTaxChoice() const;

    AssessmentHost& m_host;
    SummaryPage& m_summary;
    PaintingPage& m_painting;
    std::optional<AssessmentTotals> m_totals;
    LineBuckets m_lines;        // the report's stored lines, as the totals last read them
    qint32 m_linesOf = 0;       // the report they are of; 0: none read
    std::optional<EstimateTotals> m_estimates; // of the last fill
    StoredPainting m_stored{PaintSheet::Assessment};
};

} // namespace vesk
