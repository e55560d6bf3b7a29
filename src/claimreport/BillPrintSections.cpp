/*
 * Asks the database which expense tables hold rows for a transaction, and separately hides or
 * shows the matching sections of the bill layout. Neither half calls the other, so the caller
 * carries the three answers from the query to the layout.
 */
#include "claimreport/BillPrintSections.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"

namespace vesk::BillPrintSections {

namespace {

// table comes from the fixed names of expenseRows only
bool hasExpenseRows(const char* table, qint32 transactionno)
{
    // Only the table name is spliced in, since SQL cannot bind an identifier; the number stays a
    // bound value.
    const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE Transactionno = ?)").arg(QLatin1String(table));
    return DbCon().scalar(sql, {transactionno}).toInt() != 0;
}

void suppressBillSection(const QString& sectionName, bool suppress)
{
    if (report::Report* layout = LayoutCatalog::layout(QStringLiteral("Billreport")))
        layout->section(sectionName).setSuppress(suppress);
}

} // namespace

ExpenseRows expenseRows(qint32 transactionno)
{
    return {hasExpenseRows("other_details", transactionno), hasExpenseRows("travelling_details", transactionno),
            hasExpenseRows("halting_details", transactionno)};
}

void set(bool hasOther, bool hasTravelling, bool hasHalting)
{
    // The flags turn round here, from "has rows" to "suppress". Each call writes all three
    // sections, so a section hidden for one report comes back for the next.
    suppressBillSection(QStringLiteral("Section27"), !hasOther);
    suppressBillSection(QStringLiteral("Section29"), !hasTravelling);
    suppressBillSection(QStringLiteral("Section28"), !hasHalting);
}

} // namespace vesk::BillPrintSections
