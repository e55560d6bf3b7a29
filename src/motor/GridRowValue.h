#pragma once

#include <QString>
#include <QVariant>

namespace vesk {

struct ParticularsRow;

// What a particulars row stores, by its row type (compared exactly): a "Combo" row the
// leading number of its key, "Texts", "List" and "Lists" their text, "Memo" its rich text,
// "Int" the leading number of its text, "Dtp" its date (empty or blanks only: Null; any
// other text must be a date "dd/mm/yyyy", else 13 naming the row); any other type Null.
namespace GridRowValue {

QVariant Get_GridRowValue(const ParticularsRow& row);

// The row's caption as messages name it (its field name when it has none).
QString captionOf(const ParticularsRow& row);

// The error of a row that cannot be stored, its number kept, its text naming the row.
[[noreturn]] void refuseRow(const ParticularsRow& row, int number, const QString& description);

} // namespace GridRowValue

} // namespace vesk
