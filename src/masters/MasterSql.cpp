/*
 * Builds search patterns and writes single rows through an updatable recordset. Errors leave
 * writeRow as exceptions, before its commit is reached.
 */
#include "masters/MasterSql.h"

#include "common/Numbering.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::MasterSql {

QString containsPattern(const QString& word)
{
    QString escaped;
    escaped.reserve(word.size() + 2);
    for (const QChar c : word) {
        // The word 5%_a becomes %5\%\_a%, which matches those characters literally.
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

int writeRow(const QString& table, const QString& keyField, int key, const QString& nextIdSql,
             const std::function<void(Recordset&)>& setFields)
{
    Transaction tx;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + keyField
                      + QStringLiteral(" = ?"),
              {key});
    // For a new row the query above still runs, because addNew needs the open recordset and its
    // fields.
    if (key <= 0) {
        rs.addNew();
        if (!nextIdSql.isEmpty())
            rs.setValue(keyField, GetNextId(nextIdSql));
    } else if (rs.recordCount() == 0) {
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                       "Requested operation requires a current record."));
    }
    setFields(rs);
    rs.update();
    tx.commit();
    // Read back after the update, so that a key given by the database's counter is returned as
    // well.
    return rs.value(keyField).toInt();
}

} // namespace vesk::MasterSql
