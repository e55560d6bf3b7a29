#pragma once

#include "billcheck/BillCheckLine.h"
#include "totals/AmountBucket.h"

#include <QtGlobal>
#include <array>
#include <vector>

namespace vesk {

class Recordset;

// The SQL of a report's bill check: its FinalBillcheck lines, the assessment lines it is
// imported from, its sums and its add/less values in FinalSheet2.
namespace BillCheckStore {

// The report's lines with their sub-group names, by group, sub-group and serial; a line
// whose sub-group no longer exists is left out.
std::vector<BillCheckLine> lines(qint32 transactionno);
bool hasLines(qint32 transactionno);

// The report's assessment lines not marked deleted, main sheet and addendum, in the same
// order, as bill-check lines not yet stored; the description is the line's rich text.
std::vector<BillCheckLine> assessmentLines(qint32 transactionno);
// Whether one sheet (main or addendum) of the report's assessment has any line.
bool assessmentSheetHasLines(qint32 transactionno, bool addendum);

// Stores a line: the report's row of its IdNo, or a new row when it has none (or that row
// is gone). Returns the key.
qint64 saveLine(qint32 transactionno, const BillCheckLine& line);
void deleteLine(qint32 transactionno, qint64 idNo);
void deleteLines(qint32 transactionno);

// The highest serial of the report's lines of a sub-group; 0 when there is none.
int highestSerial(qint32 transactionno, qint32 subgroupcode);

// The report's lines summed per group, sub-group, endorsement mark and pair of row taxes;
// a line whose sub-group no longer exists counts as not painting. No estimate.
std::vector<AmountBucket> buckets(qint32 transactionno);

// The add/less values of rows 2 to 6 (imposed and voluntary excess, salvage, towing, spot
// repair) into the report's open FinalSheet2 record; whole-number fields take the value
// rounded half to even. Returns the values as stored.
using AddLessValues = std::array<double, 5>;
AddLessValues saveAddLess(Recordset& finalPage2, const AddLessValues& values);

} // namespace BillCheckStore
} // namespace vesk
