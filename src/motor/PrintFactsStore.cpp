#include "motor/PrintFactsStore.h"

#include "platform/db/Connection.h"

namespace vesk {

namespace {

// table comes from the fixed name below only
bool hasRows(const char* table, qint32 transactionno)
{
    const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE Transactionno = ?)").arg(QLatin1String(table));
    return DbCon().scalar(sql, {transactionno}).toInt() != 0;
}

} // namespace

bool PrintFactsStore::hasSpotLines(qint32 transactionno)
{
    return hasRows("SpotSheet3", transactionno);
}

} // namespace vesk
