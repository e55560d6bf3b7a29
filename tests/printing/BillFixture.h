#pragma once

#include <QtGlobal>

namespace vesk::test {

// A saved motor final report for the bill layouts, on the demonstration report's letterhead
// and report 125: insurer and office, vehicle, bill-check lines of parts, glass, labour and
// painting with the report's tax set and painting rates, the add/less values, a fee bill
// with travelling, halting and other expenses, and a covering letter.
inline constexpr qint32 BillReportNo = 125;
void addBillReport();
// More bill-check lines of spare parts (metal, 100 each), after those the report has.
void addBillCheckLines(int count);
// The covering letter's LeterId.
qint64 billReportLetterId();
// Takes the report's travelling, halting or other expense rows away ("travelling_details" ...).
void removeExpenses(const char* table);

} // namespace vesk::test
