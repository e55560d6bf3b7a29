#pragma once

#include <QString>

namespace vesk {

class Recordset;

// Places of survey (Placeofsurvey): the list and the writes of the place master.
namespace PlaceStore {

// What a refused save says.
inline const QString NoPlaceName = QStringLiteral("The place of survey has no name.");

// Every place in stored order, every column as stored (name, key, dealer flag).
void openPlaces(Recordset& rs);
// Adds a place (key 0: the database gives the key) or rewrites the place of the key;
// returns its key. A name of blanks only is refused (3314).
qint64 savePlace(qint64 placeofsucode, const QString& name, const QString& shiftto);
void deletePlace(qint64 placeofsucode);

} // namespace PlaceStore
} // namespace vesk
