#pragma once

#include <QString>

namespace vesk {

class Recordset;

// Places of survey (Placeofsurvey): the list and the writes of the place master.
namespace PlaceStore {

inline constexpr int NameSize = 150;
inline constexpr int ShifttoSize = 3;

// Every place in stored order, every column as stored (name, key, dealer flag).
void openPlaces(Recordset& rs);
// Adds a place (key 0: the database gives the key) or rewrites the place of the key;
// returns its key.
int savePlace(int placeofsucode, const QString& name, const QString& shiftto);
void deletePlace(int placeofsucode);

} // namespace PlaceStore
} // namespace vesk
