/*
 * Reads the heading that belongs to a report and writes back the layout chosen as its default. The
 * policyCode returned by read is the key that writeDefault expects.
 */
#include "printpreview/PreviewHeadingStore.h"

#include "platform/db/Connection.h"

#include <QSqlQuery>

namespace vesk {

PreviewHeading PreviewHeadingStore::read(qint32 transactionno)
{
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT PolicyHeading.PolicyCode, PolicyHeading.Shiftto, PolicyHeading.ReportFormat1, "
                       "PolicyHeading.ReportFormat2, PolicyHeading.BillFormat, PolicyMaster.Reporttext "
                       "FROM PolicyHeading INNER JOIN PolicyMaster ON PolicyHeading.PolicyCode = PolicyMaster.PolicyCode "
                       "WHERE PolicyMaster.Transactionno = ?"),
        {transactionno});
    PreviewHeading heading;
    // The inner join gives no row when either the report or its heading does not exist. The result
    // then keeps found false and policyCode 0, which writeDefault ignores.
    if (!q.next())
        return heading;
    heading.found = true;
    heading.policyCode = q.value(0).toInt();
    heading.shiftto = q.value(1).toString();
    heading.reportFormat1 = q.value(2);
    heading.reportFormat2 = q.value(3);
    heading.billFormat = q.value(4);
    heading.reporttext = q.value(5).toString();
    return heading;
}

void PreviewHeadingStore::writeDefault(int policyCode, DefaultField field, int index)
{
    if (policyCode == 0 || index < 0)
        return;
    const char* column = field == DefaultField::ReportFormat1   ? "ReportFormat1"
                         : field == DefaultField::ReportFormat2 ? "ReportFormat2"
                                                                : "BillFormat";
    // A column name cannot be bound as a parameter, so it is put in from the fixed names above.
    // BillFormat with index 2 stores the text "2".
    DbCon().execute(QStringLiteral("UPDATE PolicyHeading SET %1 = ? WHERE PolicyCode = ?").arg(QLatin1String(column)),
                    {QString::number(index), policyCode});
}

} // namespace vesk
