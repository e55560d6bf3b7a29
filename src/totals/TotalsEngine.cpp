/*
 * Keeps a report's totals in step with its stored lines. A full read or a read of single lines
 * fills m_lines; Fill_AssessmentTotals then computes the figures from those buckets and the
 * current rates and passes them to the pages, the stored painting figures and the net-figure
 * callbacks. m_linesOf says whether m_lines may be updated line by line: it is 0 while a read is
 * under way, so a read that throws makes the next change read everything. Until showOn hands over
 * the pages, the painting state waits in m_percent, m_split and m_paintShown.
 */
#include "totals/TotalsEngine.h"

#include "assessment/AddLessStore.h"
#include "assessment/AssessmentHost.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "totals/NetTotals.h"
#include "totals/PaintStore.h"
#include "totals/PaintingPage.h"
#include "totals/SummaryPage.h"
#include "totals/TotalsFigures.h"
#include "totals/TotalsRates.h"
#include "totals/TotalsStore.h"

#include <QCheckBox>

namespace vesk {

TotalsEngine::TotalsEngine(AssessmentHost& host, QObject* parent) : QObject(parent), m_host(host) {}

TotalsEngine::TotalsEngine(AssessmentHost& host, SummaryPage& summary, PaintingPage& painting, QObject* parent)
    : TotalsEngine(host, parent)
{
    showOn(summary, painting);
}

void TotalsEngine::showOn(SummaryPage& summary, PaintingPage& painting)
{
    m_summary = &summary;
    m_painting = &painting;
    // With this as context the connection ends when the engine is destroyed, which the captured
    // pointer needs. An edit recomputes with store set, so the new percentages are kept.
    connect(m_painting, &PaintingPage::percentagesEdited, this, [this] {
        runGuarded(QStringLiteral("File not found in cuurent report"), m_painting->window(),
                   [this] { Query_AssessmentSums(true); });
    });
    // Percentages still at their defaults are not handed over, so the page then keeps its own.
    if (m_percent != PaintPercentages{})
        m_painting->setPercentages(m_percent);
    m_painting->Chkbifurpaint()->setChecked(m_split);
    if (m_paintShown)
        m_painting->showSummary(*m_paintShown);
    if (m_totals) {
        m_summary->setMetalRate(m_host.intDep());
        m_summary->showTotals(*m_totals);
    }
}

PaintPercentages TotalsEngine::percentages() const
{
    // Once there is a page its fields are the source, and m_percent no longer counts.
    return m_painting ? m_painting->percentages() : m_percent;
}

void TotalsEngine::showPainting(const PaintingSummary::Lines& lines)
{
    if (m_painting)
        m_painting->showSummary(lines);
    else
        m_paintShown = lines;
}

bool TotalsEngine::applyTaxChoice() const
{
    // The callback wins over the stored choice. Without it, a final sheet with no row reads as 0,
    // which means no tax.
    if (applyTax)
        return applyTax();
    return recordNumber(m_host.finalPage2Record(), QStringLiteral("Addtax")) != 0;
}

void TotalsEngine::Query_AssessmentSums(bool store)
{
    if (m_host.isNewReport())
        return;
    m_linesOf = 0; // until the read has succeeded
    m_lines = LineBuckets(TotalsStore::lines(m_host.transactionno()));
    m_linesOf = m_host.transactionno();
    Fill_AssessmentTotals(store);
}

void TotalsEngine::Fill_AssessmentTotals(bool store)
{
    // Rates, percentages and add/less values are read anew on each fill, so a change in them takes
    // effect even when m_lines is unchanged.
    TotalsSources sources;
    sources.intDep = m_host.intDep();
    sources.rates = TotalsRates::fromFinalSheet2(m_host.finalPage2Record(), applyTaxChoice());
    sources.paintRates = paintRates ? paintRates() : PaintRates::fromRates(sources.rates);
    sources.percent = percentages();
    sources.addLess = AddLessStore::load(m_host.policyRecord(), m_host.finalPage2Record());
    const TotalsFigures figures = TotalsFigures::compute(m_lines.buckets(), sources);

    m_totals = figures.totals;
    m_estimates = EstimateTotals::fromBuckets(figures.buckets);
    if (m_summary) {
        m_summary->setMetalRate(sources.intDep);
        m_summary->showTotals(*m_totals);
    }
    showPainting(figures.painting);
    if (store)
        storePainting(figures.painting);
    // Comes after m_totals is set, because the net figures are computed from it.
    setNetTotals();
}

// The repeated read passes store as false, so undoing a change does not itself write painting
// figures.
void TotalsEngine::undoneOnRollback()
{
    // The sums and what they show read again what the database keeps.
    undoOnRollback(this, [this] { Query_AssessmentSums(false); });
}

void TotalsEngine::afterSheetChange()
{
    if (m_host.isNewReport())
        return;
    undoneOnRollback();
    // Emptied first, so that afterChange can only write sums from the fill that follows, not those
    // of an earlier one.
    m_estimates.reset();
    Query_AssessmentSums(true);
    afterChange();
}

void TotalsEngine::linesChanged(const QList<qint64>& auttrans)
{
    if (m_host.isNewReport())
        return;
    const qint32 transactionno = m_host.transactionno();
    // Single lines can only be exchanged when m_lines holds a complete read of this very report;
    // otherwise everything is read.
    if (m_linesOf == 0 || m_linesOf != transactionno) {
        afterSheetChange();
        return;
    }
    undoneOnRollback();
    m_linesOf = 0; // until every line has been read
    for (qint64 auttran : auttrans) {
        // An id without a row was deleted, so its line leaves the sums: for ids 3 and 5 with 5
        // deleted, 3 is set and 5 removed.
        if (const std::optional<AmountBucket> line = TotalsStore::line(transactionno, auttran))
            m_lines.set(auttran, *line);
        else
            m_lines.remove(auttran);
    }
    m_linesOf = transactionno;
    m_estimates.reset();
    Fill_AssessmentTotals(true);
    afterChange();
}

void TotalsEngine::afterChange()
{
    // The estimate totals come from the sums the totals just read.
    if (m_estimates)
        TotalsStore::saveEstimateTotals(m_host.finalPage2Record(), *m_estimates);
}

void TotalsEngine::storePainting(const PaintingSummary::Lines& lines)
{
    m_stored.store(m_host.transactionno(), percentages(), lines);
}

void TotalsEngine::saveEstimateTotals()
{
    if (m_host.isNewReport())
        return;
    // Summed by the database per group, independent of m_lines. When fromGroupSums gives no
    // totals, the stored ones stay as they are.
    if (const std::optional<EstimateTotals> t = EstimateTotals::fromGroupSums(TotalsStore::estimateByGroup(m_host.transactionno())))
        TotalsStore::saveEstimateTotals(m_host.finalPage2Record(), *t);
}

void TotalsEngine::addLessStored(const QString& fieldName, double value)
{
    if (m_host.isNewReport() || !m_totals)
        return;
    const int line = TotalLines::lineOfField(fieldName);
    if (line == 0)
        return;
    m_totals->setAddLess(line, value);
    if (m_summary)
        m_summary->showTotals(*m_totals);
    setNetTotals();
}

void TotalsEngine::loadPainting()
{
    // With a page, load fills it directly. Without one, the values are kept in the form the page
    // would show, for showOn to hand over later.
    if (m_painting) {
        if (const std::optional<PaintPercentages> stored = m_stored.load(m_host.transactionno(), *m_painting))
            m_painting->Chkbifurpaint()->setChecked(stored->splitOn());
        return;
    }
    std::vector<PaintSummaryLine> lines;
    if (const std::optional<PaintPercentages> stored = m_stored.load(m_host.transactionno(), lines)) {
        m_percent = PaintingPage::asShown(*stored);
        m_split = stored->splitOn();
    }
    // When nothing can be shown from the stored lines, a summary kept from an earlier fill stays.
    if (const std::optional<PaintingSummary::Lines> shown = PaintingPage::storedShown(lines))
        m_paintShown = shown;
}

void TotalsEngine::setNetTotals()
{
    if (m_host.isNewReport() || !m_totals)
        return;
    // The excesses come from two records, LessExcess from the policy and the others from the final
    // sheet; a record without a row counts as 0.
    StoredExcess excess;
    excess.lessExcess = recordNumber(m_host.policyRecord(), QStringLiteral("LessExcess"));
    excess.valontryExcess = recordNumber(m_host.finalPage2Record(), QStringLiteral("ValontryExcess"));
    excess.imposedExcess = recordNumber(m_host.finalPage2Record(), QStringLiteral("ImposedExcess"));
    const NetTotals net = NetTotals::compute(*m_totals, excess);
    if (setFirstPageField)
        for (const auto& [field, text] : net.fields)
            setFirstPageField(field, text);
    if (feeBillBoxes)
        feeBillBoxes(net.estimateBox, net.assessedBox);
}

} // namespace vesk
