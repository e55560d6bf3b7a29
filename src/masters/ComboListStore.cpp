#include "masters/ComboListStore.h"

#include "masters/MasterSql.h"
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

int saveEntry(int srno, const QString& fieldName, const QString& value)
{
    return MasterSql::writeRow(QStringLiteral("ComboList"), QStringLiteral("Srno"), srno, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Combolist"), value);
        rs.setValue(QStringLiteral("FieldName"), fieldName);
    });
}

void deleteEntry(int srno)
{
    DbCon().execute(QStringLiteral("DELETE FROM ComboList WHERE Srno = ?"), {srno});
}

} // namespace vesk::ComboListStore
