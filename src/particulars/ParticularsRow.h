#pragma once

#include "common/FirstPageDefinitions.h"

#include <QString>

namespace vesk {

// The columns of a particulars grid. Column 18 exists only where the definition table has
// Iscanceledit.
namespace ParticularsCol {
inline constexpr int Outline = 0;
inline constexpr int Category = 1;
inline constexpr int Label = 2;
inline constexpr int Value = 3;
inline constexpr int FieldName = 4;
inline constexpr int RowType = 5;
inline constexpr int Save = 6;
inline constexpr int Bold = 7;
inline constexpr int Sql = 8;
inline constexpr int Recordset = 9;
inline constexpr int Maxlen = 10;
inline constexpr int IdNo = 11;
inline constexpr int ListField = 12;
inline constexpr int KeyField = 13;
inline constexpr int Page = 14;
inline constexpr int List = 15;
inline constexpr int BoundText = 16;
inline constexpr int Rtf = 17;
inline constexpr int CancelEdit = 18;
} // namespace ParticularsCol

// One data row of a particulars grid: its definition and its working value. The grid's
// cells mirror it; rules and saves read this, never cell text.
struct ParticularsRow
{
    GridDefinition definition;
    QString text;      // the value as shown: initial text, typed or picked text, a memo's plain text, a date "dd/mm/yyyy"
    QString key;       // a "Combo" row: key of the chosen entry; empty for none
    QString rtf;       // a "Memo" row: its rich text
    QString list;      // drop-down in list notation; empty for none
    int maxLength = 0; // the editor's limit; 0 for none

    const QString& fieldName() const { return definition.fieldNameS; }
    const QString& rowType() const { return definition.rowType; }
    bool is(const char* type) const { return definition.rowType == QLatin1String(type); }
    bool readOnly() const { return definition.iscanceledit; }
    // The row's caption as messages name it (its field name when it has none).
    QString caption() const
    {
        const QString label = definition.leftColum.trimmed();
        return label.isEmpty() ? fieldName() : label;
    }
};

} // namespace vesk
