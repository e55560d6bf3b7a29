/*
 * Reads one office together with its insurer, either by key or by branch code. Both public
 * functions go through officeWhere and differ only in the condition, so they return the same
 * fields and office line.
 */
#include "claimreport/OfficeQuery.h"

#include "masters/CompanyStore.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

namespace vesk {

namespace {

enum class OfficeBy { Key, Code };

std::optional<OfficeWithInsurer> officeWhere(OfficeBy by, const QVariant& value)
{
    const QString condition = by == OfficeBy::Key ? QStringLiteral("s.Branchautocode = ?")
                                                  : QStringLiteral("s.BranchCode = ? COLLATE VESK_NOCASE");
    // The inner join drops an office without an insurer. Ordering by key with a limit of one makes
    // the result definite when several offices share a code.
    FastQuery q(
        DbCon(),
        QStringLiteral("SELECT s.Branchautocode, s.CompanyCode, m.CompanyName, s.BranchCode, s.BRDIV, "
                       "s.BranchAddress1, s.City FROM Companysub s INNER JOIN Companymaster m "
                       "ON m.Companycode = s.CompanyCode WHERE %1 ORDER BY s.Branchautocode LIMIT 1")
            .arg(condition),
        {value});
    if (!q.next())
        return std::nullopt;
    // Values are read by position, so a change to the column list must be matched here.
    OfficeWithInsurer office;
    office.branchautocode = q.value(0).toInt();
    office.companyCode = q.value(1).toInt();
    office.companyName = q.value(2).toString();
    // CompanyStore formats the line; fields not set here keep their defaults.
    OfficeFields fields;
    fields.branchCode = q.value(3).toString();
    fields.brdiv = q.value(4).toString();
    fields.address1 = q.value(5).toString();
    fields.city = q.value(6).toString();
    office.address = CompanyStore::officeLine(fields);
    return office;
}

} // namespace

std::optional<OfficeWithInsurer> officeByKey(qint32 branchautocode)
{
    return officeWhere(OfficeBy::Key, branchautocode);
}

std::optional<OfficeWithInsurer> officeByCode(const QString& branchCode)
{
    return officeWhere(OfficeBy::Code, branchCode);
}

} // namespace vesk
