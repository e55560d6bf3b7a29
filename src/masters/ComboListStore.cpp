/*
 * Reads, saves and deletes ComboList rows: FieldName tells which drop-down list a row belongs to,
 * and Srno is the key by which a single entry is rewritten or deleted.
 */
#include "masters/ComboListStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::ComboListStore {

void openList(Recordset& rs, const QString& fieldName)
{
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT ComboList.* FROM ComboList WHERE ComboList.FieldName = ? "
                                     "ORDER BY ComboList.Combolist"),
                      {fieldName});
}

qint64 saveEntry(qint64 srno, const QString& fieldName, const QString& value)
{
    // The test hangs on the key, so an existing entry, say Srno 7, can be saved with an empty
    // value.
    if (srno <= 0)
        RowChecks::requireText(value, NoValue);
    return writeRow(QStringLiteral("ComboList"), QStringLiteral("Srno"), srno, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Combolist"), value);
        rs.setValue(QStringLiteral("FieldName"), fieldName);
    });
}

void deleteEntry(qint64 srno)
{
    DbCon().execute(QStringLiteral("DELETE FROM ComboList WHERE Srno = ?"), {srno});
}

} // namespace vesk::ComboListStore
