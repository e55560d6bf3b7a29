#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The user-kept drop-down lists (ComboList): one list per target field name.
namespace ComboListStore {

inline constexpr int FieldNameSize = 255;
inline constexpr int ValueSize = 150;

// The entries of one list sorted by value, every column.
void openList(Recordset& rs, const QString& fieldName);
// Adds an entry to the list (key 0: the database gives the key) or rewrites the value of
// the entry of the key; returns its key.
int saveEntry(int srno, const QString& fieldName, const QString& value);
void deleteEntry(int srno);

} // namespace ComboListStore
} // namespace vesk
