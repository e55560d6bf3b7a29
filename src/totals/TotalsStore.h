#pragma once

#include "totals/AmountBucket.h"
#include "totals/EstimateTotals.h"

#include <QtGlobal>
#include <map>
#include <optional>
#include <vector>

namespace vesk {

class FastQuery;
class Recordset;

// The SQL of the assessment totals: the report's lines summed into buckets, the estimate
// sums per group, and the stored estimate totals.
namespace TotalsStore {

// Every Assessment line of the report (main sheet and addendum, lines not allowed
// included) summed per group, sub-group, endorsement mark and pair of row taxes. A line
// whose sub-group no longer exists counts as not painting.
std::vector<AmountBucket> buckets(qint32 transactionno);

// The same lines one by one, by Auttran, each as a bucket of its own amounts.
std::map<qint64, AmountBucket> lines(qint32 transactionno);
// One line of the report as lines() reads it; none when the report stores no such line.
std::optional<AmountBucket> line(qint32 transactionno, qint64 auttran);

// The buckets of a query whose columns are groupcode, Subgroupcode, painting (0 or 1),
// Endorsment, Tax1, Tax2 (Null: no rate) and the sums of the estimate and the five classes.
std::vector<AmountBucket> readBuckets(FastQuery& query);

// Sum of Estimated per groupcode of the report's lines; empty when it has none.
std::map<int, double> estimateByGroup(qint32 transactionno);

// Writes EstimateParts and EstimateLabour into the report's open FinalSheet2 record when
// they differ from what it holds; true when it wrote.
bool saveEstimateTotals(Recordset& finalSheet2, const EstimateTotals& totals);

} // namespace TotalsStore
} // namespace vesk
