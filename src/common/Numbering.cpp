/*
 * Works out the next number from the highest one stored. Nothing is written or reserved, so two
 * calls with no save between them give the same number.
 */
#include "common/Numbering.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"

#include <limits>

namespace vesk {

namespace {

int plusOne(const QVariant& highest)
{
    // Max over no rows still yields one row, holding Null, so an empty table ends here and not at
    // the callers' row count test.
    if (highest.isNull())
        return 1;
    const qlonglong value = highest.toLongLong();
    // 2147483646 still gives 2147483647; from there on it throws instead of wrapping.
    if (value >= std::numeric_limits<qint32>::max())
        throw VeskError(ErrNo::Overflow, QStringLiteral("Overflow: no number follows %1.").arg(value));
    return int(value + 1);
}

} // namespace

int GetNextId(const QString& sql)
{
    Recordset rs;
    RssetopenReadOnly(rs, sql);
    if (rs.recordCount() == 0)
        return 1;
    rs.moveLast();
    return plusOne(rs.value(0));
}

int GetNextReportNo(const QString& shiftto)
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT Max(Reportno) AS Repono FROM PolicyMaster WHERE Shiftto = ?"), {shiftto});
    if (rs.recordCount() == 0)
        return 1;
    return plusOne(rs.value(QStringLiteral("Repono")));
}

int GetNextTransactionno()
{
    return GetNextId(QStringLiteral("SELECT Max(PolicyMaster.Transactionno) AS MaxOfTransactionno FROM PolicyMaster"));
}

} // namespace vesk
