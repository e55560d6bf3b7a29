/*
 * Turns a report's stored bill-check lines into totals and shows them on the summary and painting
 * pages. A full run gathers buckets, taxes, percentages, add/less sums and estimates into one
 * input, and keeps that input beside its result. Two lighter steps build on the kept pair: one
 * replaces the add/less values, the other recomputes when the estimates differ. Neither touches
 * the totals before a full run has kept some.
 */
#include "billcheck/BillCheckEngine.h"

#include "assessment/AssessmentHost.h"
#include "assessment/BillCheckTaxes.h"
#include "billcheck/BillCheckAddLess.h"
#include "billcheck/BillCheckStore.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "common/GuardedStep.h"
#include "totals/PaintRates.h"
#include "totals/PaintingPage.h"
#include "totals/TotalsRates.h"

#include <QCheckBox>

namespace vesk {

BillCheckEngine::BillCheckEngine(AssessmentHost& host, BillCheckTaxes& taxes, BillCheckSummaryPage& summary,
                                 PaintingPage& painting, BillCheckAddLess& addLess, QObject* parent)
    : QObject(parent), m_host(host), m_taxes(taxes), m_summary(summary), m_painting(painting),
      m_addLess(addLess)
{
    // Store keeps its default of true here, so an edited percentage is also written, not just
    // summed.
    connect(&m_painting, &PaintingPage::percentagesEdited, this, [this] {
        runGuarded(QStringLiteral("VESK ERROR"), m_painting.window(), [this] { Query_BillcheckSums(); });
    });
}

void BillCheckEngine::Query_BillcheckSums(bool store)
{
    if (m_host.isNewReport())
        return;
    BillCheckTotalsInput in;
    in.buckets = BillCheckStore::buckets(m_host.transactionno());
    in.serviceTaxLab = recordNumber(m_host.finalPage2Record(), QStringLiteral("ServiceTaxLab"));
    in.paintingTax = recordNumber(m_host.finalPage2Record(), QStringLiteral("VATonpainting"));
    in.applyTax = m_taxes.AddtaxFbc()->isChecked();
    in.intDep = m_host.intDep();
    in.percent = m_painting.percentages();
    in.paintRates = PaintRates::fromTaxGrid(*m_taxes.Fbctax());
    const SignedSums::AddLess addLess = m_addLess.signedSums();
    in.less = addLess.less;
    in.add = addLess.add;
    in.takeEstimates(m_host.transactionno());
    const BillCheckTotals totals = BillCheckTotals::compute(in);
    // Set ahead of the return below, so the rate shown follows the report even when it has no
    // lines.
    m_summary.setMetalRate(in.intDep);
    // Without lines the grids keep what they show, unless they show lines since deleted.
    if (!totals.hasLines && !m_totals)
        return;
    m_totals = totals;
    // From here on the input is read from m_input, as its local copy has been moved away.
    m_input = std::move(in);
    m_summary.showTotals(totals);
    m_painting.showSummary(totals.painting);
    if (store)
        m_stored.store(m_host.transactionno(), m_input.percent, totals.painting);
}

void BillCheckEngine::Calc_FbcExcess()
{
    if (m_host.isNewReport())
        return;
    const SignedSums::AddLess addLess =
        m_addLess.Calc_FbcExcess(m_host.policyRecord(), m_host.finalPage2Record());
    // The add/less values are up to date by now; without totals there is no grand total to
    // correct.
    if (!m_totals)
        return;
    m_totals->setAddLess(addLess.less, addLess.add);
    m_summary.showAddLess(*m_totals);
}

void BillCheckEngine::refreshEstimates()
{
    if (m_host.isNewReport() || !m_totals)
        return;
    const double parts = m_input.partsEstimate, labour = m_input.labourEstimate;
    // Everything else in the input, the add/less sums included, stays as the last full run left
    // it, so Calc_FbcExcess has to follow when those have changed since.
    m_input.takeEstimates(m_host.transactionno());
    if (m_input.partsEstimate == parts && m_input.labourEstimate == labour)
        return;
    m_totals = BillCheckTotals::compute(m_input);
    m_summary.showTotals(*m_totals);
}

void BillCheckEngine::loadPainting()
{
    m_stored.load(m_host.transactionno(), m_painting);
}

} // namespace vesk
