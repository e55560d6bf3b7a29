/*
 * Finds one office together with its insurer, by key or by code. Both public functions run the
 * same query with another condition, and return nothing when no row matches.
 */
#include "motor/OfficeQuery.h"

#include "platform/db/Connection.h"

#include <QSqlQuery>

namespace vesk {

namespace {

enum class OfficeBy { Key, Code };

std::optional<OfficeWithInsurer> officeWhere(OfficeBy by, const QVariant& value)
{
    const QString condition = by == OfficeBy::Key ? QStringLiteral("s.Branchautocode = ?")
                                                  : QStringLiteral("s.BranchCode = ? COLLATE VESK_NOCASE");
    // IFNULL keeps one missing part from turning the whole joined address into NULL. The inner
    // join leaves out an office whose insurer has no row in Companymaster. Where several offices
    // share a code, the lowest Branchautocode wins.
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT s.Branchautocode, IFNULL(s.BranchCode, '') || '  ' || IFNULL(s.BRDIV, '') || ' ' || "
                       "IFNULL(s.BranchAddress1, '') || ' ' || IFNULL(s.City, '') AS Address, s.CompanyCode, "
                       "m.CompanyName FROM Companysub s INNER JOIN Companymaster m ON m.Companycode = s.CompanyCode "
                       "WHERE %1 ORDER BY s.Branchautocode LIMIT 1")
            .arg(condition),
        {value});
    if (!q.next())
        return std::nullopt;
    OfficeWithInsurer office;
    office.branchautocode = q.value(0).toInt();
    office.address = q.value(1).toString();
    office.companyCode = q.value(2).toInt();
    office.companyName = q.value(3).toString();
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
