/*
 * Joins values into one text, choosing the written form by the type each QVariant holds, with
 * nothing put between them.
 */
#include "printing/behaviours/ComposedText.h"

#include "platform/reportengine/FieldValueFormat.h"

#include <QDate>
#include <QLocale>

namespace vesk {

QString composedText(std::initializer_list<QVariant> parts)
{
    QString text;
    for (const QVariant& part : parts) {
        switch (part.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
            text += report::formatFieldValue(part, QStringLiteral("money"));
            break;
        case QMetaType::QDate:
            // The C locale keeps the month names English whatever the system's language.
            text += QLocale::c().toString(part.toDate(), QStringLiteral("dd-MMM-yyyy"));
            break;
        // Types outside the cases, bool among them, print as QVariant's own text.
        default:
            text += part.toString();
        }
    }
    return text;
}

} // namespace vesk
