#pragma once

#include "billcheck/BillCheckTotals.h"
#include "totals/StoredPainting.h"

#include <QObject>
#include <optional>

namespace vesk {

class AssessmentHost;
class BillCheckAddLess;
class BillCheckSummaryPage;
class BillCheckTaxes;
class PaintingPage;

// The bill-check totals of a motor final report: the sums of its stored lines with the
// bill check's taxes, the painting split, the add/less values and the grand total, shown on
// the Summary and Painting Calc. pages; the painting figures are kept stored. Nothing runs
// while the report was never saved.
class BillCheckEngine : public QObject
{
    Q_OBJECT

public:
    BillCheckEngine(AssessmentHost& host, BillCheckTaxes& taxes, BillCheckSummaryPage& summary,
                    PaintingPage& painting, BillCheckAddLess& addLess, QObject* parent = nullptr);

    // Query_BillcheckSums and Fill_BillcheckTotals: everything from the stored lines; with
    // store, also keeps the painting percentages and summary stored when they changed.
    void Query_BillcheckSums(bool store = true);
    // The stored excesses into the add/less values, lines 5 and 6 and the grand total.
    void Calc_FbcExcess();
    // The report's stored painting percentages and summary.
    void loadPainting();
    // The final report's estimates again (its assessment may have changed since the sums ran).
    void refreshEstimates();

    const std::optional<BillCheckTotals>& totals() const { return m_totals; }

private:
    AssessmentHost& m_host;
    BillCheckTaxes& m_taxes;
    BillCheckSummaryPage& m_summary;
    PaintingPage& m_painting;
    BillCheckAddLess& m_addLess;
    std::optional<BillCheckTotals> m_totals;
    BillCheckTotalsInput m_input; // what m_totals were computed from
    StoredPainting m_stored{PaintSheet::BillCheck};
};

} // namespace vesk
