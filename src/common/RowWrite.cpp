/*
 * Adds or updates one row through a recordset inside a transaction, with the caller's function
 * filling the fields. The commit is reached only when that function and the update both succeed.
 */
#include "common/RowWrite.h"

#include "common/Numbering.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Transaction.h"

namespace vesk {

qint64 writeRow(const QString& table, const QString& keyField, qint64 key, const QString& nextIdSql,
                const std::function<void(Recordset&)>& setFields)
{
    Transaction tx;
    Recordset rs;
    Rssetopen(rs,
              QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + keyField +
                  QStringLiteral(" = ?"),
              {key});
    // A new key is fetched inside the same transaction as the insert. It is set before setFields
    // runs, so the callback can read it, but could also overwrite it.
    if (key <= 0) {
        rs.addNew();
        if (!nextIdSql.isEmpty())
            rs.setValue(keyField, GetNextId(nextIdSql));
    } else if (rs.recordCount() == 0) {
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                       "Requested operation requires a current record."));
    }
    updateRow(rs, [&] { setFields(rs); });
    tx.commit();
    // Read from the recordset because a new row's key differs from the `key` passed in.
    return rs.value(keyField).toLongLong();
}

} // namespace vesk
