#include "masters/PlaceStore.h"

#include "masters/MasterSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::PlaceStore {

void openPlaces(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Placeofsurvey.* FROM Placeofsurvey ORDER BY rowid"));
}

int savePlace(int placeofsucode, const QString& name, const QString& shiftto)
{
    return MasterSql::writeRow(QStringLiteral("Placeofsurvey"), QStringLiteral("Placeofsucode"), placeofsucode, {},
                               [&](Recordset& rs) {
                                   rs.setValue(QStringLiteral("Placeofsurvey"), name);
                                   rs.setValue(QStringLiteral("Shiftto"), shiftto);
                               });
}

void deletePlace(int placeofsucode)
{
    DbCon().execute(QStringLiteral("DELETE FROM Placeofsurvey WHERE Placeofsucode = ?"), {placeofsucode});
}

} // namespace vesk::PlaceStore
