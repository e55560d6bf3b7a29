/*
 * Computes a report's totals from its buckets and a set of sources. ofSavedReport gathers those
 * sources from the database and hands them to compute, which itself reads nothing stored. The
 * painting summary has to come before the totals, because with painting split its net labour line
 * is one of their inputs.
 */
#include "totals/TotalsFigures.h"

#include "assessment/AddLessStore.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "totals/GroupSums.h"
#include "totals/PaintStore.h"
#include "totals/TotalsStore.h"

namespace vesk {

TotalsFigures TotalsFigures::compute(std::vector<AmountBucket> buckets, const TotalsSources& sources)
{
    TotalsFigures f;
    // The parameter is moved from here, so everything below works on f.buckets.
    f.buckets = std::move(buckets);
    f.applyTax = sources.rates.applyTax;
    f.percent = sources.percent;
    f.painting = PaintingSummary::compute(f.buckets, sources.percent, sources.paintRates, sources.intDep);

    TotalsInput input;
    input.sums = GroupSums::byGroup(f.buckets, sources.rates);
    input.endorsement = GroupSums::byGroup(f.buckets, sources.rates, true);
    input.intDep = sources.intDep;
    input.applyTax = sources.rates.applyTax;
    if (sources.percent.paintingSplit()) {
        // NetLabourLine counts from 1 and the array from 0, hence the minus 1. The pair takes the
        // assessed amount first, then the estimated one.
        const PaintSummaryLine& net = f.painting[PaintingSummary::NetLabourLine - 1];
        input.paintingNet = std::make_pair(net.assessed, net.estimated);
    }
    for (std::size_t i = 0; i < sources.addLess.size(); ++i)
        input.addLess[i] = leadingNumber(sources.addLess[i]);
    f.totals = AssessmentTotals::compute(input);
    return f;
}

TotalsFigures TotalsFigures::ofSavedReport(qint32 transactionno, std::optional<bool> applyTax)
{
    Recordset policy, finalSheet2;
    RssetopenReadOnly(policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {transactionno});
    RssetopenReadOnly(finalSheet2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {transactionno});
    TotalsSources sources;
    sources.intDep = int(recordNumber(finalSheet2, QStringLiteral("intdep")));
    // A given choice of false still beats a stored Addtax of 1, since value_or looks only at
    // whether a choice was given.
    sources.rates = TotalsRates::fromFinalSheet2(
        finalSheet2, applyTax.value_or(recordNumber(finalSheet2, QStringLiteral("Addtax")) != 0));
    sources.paintRates = PaintRates::fromRates(sources.rates);
    sources.percent = PaintStore::loadPercentages(PaintSheet::Assessment, transactionno).value_or(PaintPercentages{});
    sources.addLess = AddLessStore::load(policy, finalSheet2);
    return compute(TotalsStore::buckets(transactionno), sources);
}

} // namespace vesk
