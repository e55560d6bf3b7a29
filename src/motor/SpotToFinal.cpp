/*
 * Creates a final report from a spot report inside one transaction. A new transaction number is
 * drawn, the spot report's rows are copied under it, and the copied PolicyMaster row is then given
 * what differs for a final report. A FinalSheet2 row and the tax sets follow. The order matters:
 * the copies must exist before the policy row is updated, and the FinalSheet2 row before its tax
 * fields are written.
 */
#include "motor/SpotToFinal.h"

#include "assessment/TaxStore.h"
#include "claimreport/ReportHeading.h"
#include "common/Numbering.h"
#include "common/RowWrite.h"
#include "motor/MetalDepByAge.h"
#include "motor/MotorMode.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableInfo.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace vesk::SpotToFinal {

namespace {

// Also chooses the number series and the report prefix in convert, so these agree with the
// PolicyCode stored.
constexpr int FinalPolicyCode = 1;

// Adds the row of the new number to the table with every column but Transactionno copied
// from the spot report's row. Table and column names come from the schema.
void copyReportRow(const QString& table, qint32 from, qint32 to)
{
    // The columns are read from the schema at run time, so one added to the table later is copied
    // without a change here.
    const TableInfo& info = DbCon().tableInfo(table);
    QStringList columns;
    for (int i = 0; i < info.columnCount(); ++i) {
        const QString name = info.column(i).name;
        // Left out because the new number is put in its place; SQL ignores the case of column
        // names, so the comparison does too. The quotes keep names that are SQL keywords usable.
        if (name.compare(QStringLiteral("Transactionno"), Qt::CaseInsensitive) != 0)
            columns << u'"' + name + u'"';
    }
    const QString list = columns.join(QStringLiteral(", "));
    // %2 puts the same list on both sides, so each value lands in its own column. The first ? is
    // the new number in the SELECT, the second the spot report's in the WHERE.
    const int added = DbCon().execute(QStringLiteral("INSERT INTO %1 (Transactionno, %2) SELECT ?, %2 FROM %1 "
                                                     "WHERE Transactionno = ?")
                                          .arg(table, list),
                                      {to, from});
    // An INSERT from a SELECT that finds nothing is no SQL error, so a missing row shows only in
    // the count. Throwing here leaves convert before its commit.
    if (added != 1)
        throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("The spot report %1 has no %2 row.").arg(from).arg(table));
}

QVariant storedValue(const QString& table, const QString& field, qint32 transactionno)
{
    // Table and field are pasted into the SQL, so only fixed names may be passed.
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(field, table), {transactionno});
}

// The metal depreciation of the spot report's vehicle on the day of its accident; 0 without
// both dates.
int metalDepOf(qint32 spot)
{
    const auto accident =
        momentFromStored(storedValue(QStringLiteral("PolicyMaster"), QStringLiteral("Dateandtimeofaccident"), spot));
    const auto registration =
        momentFromStored(storedValue(QStringLiteral("SpotFinalRegister"), QStringLiteral("dateofregistration"), spot));
    if (!accident || !registration)
        return 0;
    // Both moments are taken as UTC so that a change to or from summer time between them cannot
    // shift the count of days.
    return MetalDepByAge(vehicleAgeDays(QDateTime(accident->date, accident->time, Qt::UTC),
                                        QDateTime(registration->date, registration->time, Qt::UTC)));
}

} // namespace

FinalReport convert(qint32 spotTransactionno, const QDate& spotReportDate, const QDate& today)
{
    const QString shiftto = MotorMode::shiftto(FinalPolicyCode);
    FinalReport made;
    // Opened before the first number is drawn, so that the numbers and the rows using them belong
    // to one transaction.
    Transaction tx;
    made.transactionno = GetNextTransactionno();
    for (const QString& table : CopiedTables)
        copyReportRow(table, spotTransactionno, made.transactionno);
    made.intDep = metalDepOf(spotTransactionno);
    const QString prefix = ReportHeading::reportNoPrefix(FinalPolicyCode);
    made.reportNo = GetNextReportNo(shiftto);
    made.reportText = ReportHeading::reportText(prefix, made.reportNo, spotReportDate);

    Recordset policy;
    // This is the copy made above, not the spot report's row: fields not set below keep the copied
    // values.
    Rssetopen(policy, QStringLiteral("SELECT PolicyMaster.* FROM PolicyMaster WHERE Transactionno = ?"),
              {made.transactionno});
    updateRow(policy, [&] {
        policy.setValue(QStringLiteral("ReportDate"), storedDate(today));
        policy.setValue(QStringLiteral("Reportno"), made.reportNo);
        policy.setValue(QStringLiteral("Reporttext"), made.reportText);
        policy.setValue(QStringLiteral("PolicyCode"), FinalPolicyCode);
        policy.setValue(QStringLiteral("Shiftto"), shiftto);
        // The spot report's receipt and submission are not the final report's.
        policy.setValue(QStringLiteral("Reciptno"), 0);
        policy.setValue(QStringLiteral("CloseReport"), false);
        policy.setValue(QStringLiteral("Issubmit"), false);
        // An invalid QVariant stores NULL, which clears the date copied from the spot report.
        policy.setValue(QStringLiteral("SubmisionDate"), QVariant());
    });

    Recordset page2;
    Rssetopen(page2, QStringLiteral("SELECT FinalSheet2.* FROM FinalSheet2 WHERE Transactionno = ?"), {made.transactionno});
    // FinalSheet2 is not among the copied tables, so its row is added here, and Transactionno must
    // be set by hand.
    page2.addNew();
    updateRow(page2, [&] {
        page2.setValue(QStringLiteral("Transactionno"), made.transactionno);
        page2.setValue(QStringLiteral("intdep"), made.intDep);
    });
    // The report's own taxes, as a new final report's first save stores them: its lines take
    // their rates from these sets.
    const QList<TaxRow> kinds = TaxStore::taxKinds();
    // One list of kinds serves both sets and the fields of page2, so all of them describe the same
    // taxes.
    TaxStore::saveAssessmentSet(made.transactionno, kinds);
    TaxStore::saveBillcheckSet(made.transactionno, kinds);
    // page2 has to stay open on the row stored above, as the tax fields go into that row.
    TaxStore::writeAssessmentFields(page2, kinds);
    TaxStore::writeBillcheckFields(page2, kinds);
    // The last step that can fail comes before the return, so the caller gets the new numbers only
    // for a report that is stored.
    tx.commit();
    return made;
}

} // namespace vesk::SpotToFinal
