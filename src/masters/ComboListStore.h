#pragma once

#include <QString>

namespace vesk {

class Recordset;

// The user-kept drop-down lists (ComboList): one list per target field name.
namespace ComboListStore {

// What a refused save says; the window shows the same words.
inline const QString NoValue = QStringLiteral(" Please Enter Details !");

// The entries of one list sorted by value, every column.
void openList(Recordset& rs, const QString& fieldName);
// Adds an entry to the list (key 0: the database gives the key) or rewrites the value of
// the entry of the key; returns its key. A new entry of blanks only is refused (3314); an
// entry already in the list may be emptied.
qint64 saveEntry(qint64 srno, const QString& fieldName, const QString& value);
void deleteEntry(qint64 srno);

} // namespace ComboListStore
} // namespace vesk
