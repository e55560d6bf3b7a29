#pragma once

#include <QSqlDatabase>
#include <QStringView>

namespace vesk {

// The program's own letter-case rules on a connection. SQLite's NOCASE folds ASCII only;
// lookups and duplicate checks must treat "Ärzte" and "äRZTE" as one name in every script.
//   COLLATE VESK_NOCASE  compares texts after Unicode case folding
//   vesk_fold(x)         the case-folded text, for LIKE searches
namespace Collation {

inline constexpr const char* NoCase = "VESK_NOCASE";

// The comparison VESK_NOCASE makes, for the places that compare texts outside SQL.
int compare(QStringView a, QStringView b);
// Folding maps each letter to one of the same length, so texts of different lengths differ.
inline bool equal(QStringView a, QStringView b) { return a.size() == b.size() && compare(a, b) == 0; }
// The case-folded text vesk_fold gives, for the places that search texts outside SQL.
QString fold(QStringView text);

// Registers the collation and the function on an open SQLite connection.
void install(const QSqlDatabase& db);

} // namespace Collation
} // namespace vesk
