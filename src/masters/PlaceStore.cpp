/*
 * Reads, writes and deletes the rows of the place table, keeping no state between calls; the
 * caller knows a saved place by the key that savePlace returns.
 */
#include "masters/PlaceStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::PlaceStore {

void openPlaces(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Placeofsurvey.* FROM Placeofsurvey ORDER BY rowid"));
}

qint64 savePlace(qint64 placeofsucode, const QString& name, const QString& shiftto)
{
    // A blank name stops the save before writeRow, so neither an insert nor a rewrite takes place.
    RowChecks::requireText(name, NoPlaceName);
    return writeRow(QStringLiteral("Placeofsurvey"), QStringLiteral("Placeofsucode"), placeofsucode, {},
                    [&](Recordset& rs) {
                        rs.setValue(QStringLiteral("Placeofsurvey"), name);
                        rs.setValue(QStringLiteral("Shiftto"), shiftto);
                    });
}

void deletePlace(qint64 placeofsucode)
{
    DbCon().execute(QStringLiteral("DELETE FROM Placeofsurvey WHERE Placeofsucode = ?"), {placeofsucode});
}

} // namespace vesk::PlaceStore
