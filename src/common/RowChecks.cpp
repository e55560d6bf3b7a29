/*
 * Checks that throw when a required text is blank or a referenced row does not exist, and return
 * quietly otherwise.
 */
#include "common/RowChecks.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"

namespace vesk::RowChecks {

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

void requireText(const QString& text, const QString& message)
{
    if (isBlank(text))
        throw VeskError(ErrNo::ValueRequired, message);
}

void requireRow(const QString& table, const QString& keyField, qint64 key, const QString& message)
{
    // A key of 0 or below is refused without a query. The key is bound as a parameter, but table
    // and field names are joined into the SQL as they are, so they must not come from user input.
    const bool found =
        key > 0 && DbCon()
                       .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + table +
                                   QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = ?)"),
                               {key})
                       .toBool();
    if (!found)
        throw VeskError(ErrNo::RelatedRecordRequired, message);
}

} // namespace vesk::RowChecks
