#pragma once

#include <QtGlobal>

namespace vesk {

// The fee bill print's expense sections: Billreport's Section27 (other), Section29
// (travelling) and Section28 (halting) print only when the report has such rows. A layout
// the catalog does not hold is skipped.
namespace BillPrintSections {

struct ExpenseRows
{
    bool other = false;
    bool travelling = false;
    bool halting = false;
};

// Which expense tables hold rows of the report.
ExpenseRows expenseRows(qint32 transactionno);

void set(bool hasOther, bool hasTravelling, bool hasHalting);

} // namespace BillPrintSections

} // namespace vesk
