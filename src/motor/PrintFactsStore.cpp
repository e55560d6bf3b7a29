#include "motor/PrintFactsStore.h"

#include "platform/db/Connection.h"

namespace vesk {

namespace {

// table comes from the fixed names below only
bool hasRows(const char* table, qint32 transactionno)
{
    const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE Transactionno = ?)").arg(QLatin1String(table));
    return DbCon().scalar(sql, {transactionno}).toInt() != 0;
}

} // namespace

PrintFactsStore::FeeBillRows PrintFactsStore::feeBillRows(qint32 transactionno)
{
    return {hasRows("other_details", transactionno), hasRows("travelling_details", transactionno),
            hasRows("halting_details", transactionno)};
}

bool PrintFactsStore::hasSpotLines(qint32 transactionno)
{
    return hasRows("SpotSheet3", transactionno);
}

} // namespace vesk
