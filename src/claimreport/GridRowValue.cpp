/*
 * Turns a particulars row into the value to be stored, choosing by row type between its key, text,
 * rich text, number or date. Text that cannot be read as a date raises an error naming the row.
 */
#include "claimreport/GridRowValue.h"

#include "claimreport/DateTexts.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/DbValue.h"

namespace vesk::GridRowValue {

QString captionOf(const ParticularsRow& row)
{
    return row.caption();
}

void refuseRow(const ParticularsRow& row, int number, const QString& description)
{
    // This always throws, which the date branch relies on when it uses the parsed value straight
    // after the call.
    throw VeskError(number, QStringLiteral("\"%1\" cannot be stored: %2").arg(captionOf(row), description));
}

QVariant Get_GridRowValue(const ParticularsRow& row)
{
    // The key is stored here, not the text shown.
    if (row.is("Combo"))
        return leadingNumber(row.key);
    if (row.is("Texts") || row.is("List") || row.is("Lists"))
        return row.text.isNull() ? QStringLiteral("") : row.text; // an empty text, never Null
    if (row.is("Memo"))
        return row.rtf;
    if (row.is("Int"))
        return leadingNumber(row.text);
    if (row.is("Dtp")) {
        // One blank is no date either, never the zero date.
        if (row.text.trimmed().isEmpty())
            return QVariant();
        const std::optional<QDateTime> typed = DateTexts::typed(row.text);
        if (!typed)
            refuseRow(row, ErrNo::TypeMismatch,
                      QStringLiteral("\"%1\" is not a date; type it as dd/mm/yyyy.").arg(row.text));
        // Midnight is stored as a plain day, so "05/03/2026" and "05/03/2026 00:00" give the same
        // value.
        return typed->time() == QTime(0, 0) ? QVariant(storedDate(typed->date())) : QVariant(storedDateTime(*typed));
    }
    // A row type not handled above yields Null without an error.
    return QVariant();
}

} // namespace vesk::GridRowValue
