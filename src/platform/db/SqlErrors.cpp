#include "platform/db/SqlErrors.h"

#include "platform/core/ErrorNumbers.h"

namespace vesk {

namespace {

constexpr int SqliteError = 1;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteConstraint = 19;
constexpr int SqliteNotADb = 26;

constexpr int SqliteConstraintNotNull = 1299;
constexpr int SqliteConstraintPrimaryKey = 1555;
constexpr int SqliteConstraintUnique = 2067;

int jetNumber(int extended, const QString& text)
{
    switch (extended & 0xff) {
    case SqliteError:
        if (text.startsWith(QLatin1String("no such table")))
            return ErrNo::TableNotFound;
        if (text.startsWith(QLatin1String("no such column")))
            return ErrNo::FieldNotFound;
        return ErrNo::ProviderError;
    case SqliteBusy:
    case SqliteLocked:
        return ErrNo::RecordLocked;
    case SqliteCorrupt:
    case SqliteNotADb:
        return ErrNo::UnrecognizedFormat;
    case SqliteCantOpen:
        return ErrNo::CannotOpenFile;
    case SqliteConstraint:
        if (extended == SqliteConstraintPrimaryKey || extended == SqliteConstraintUnique)
            return ErrNo::DuplicateKey;
        if (extended == SqliteConstraintNotNull)
            return 3314;
        return ErrNo::ProviderError;
    default:
        return ErrNo::ProviderError;
    }
}

} // namespace

int sqliteResultCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : 0;
}

VeskError sqlError(const QSqlError& error, const QString& sql)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return sqliteError(error.nativeErrorCode().toInt(), text, sql);
}

VeskError sqliteError(int extendedCode, const QString& message, const QString& sql)
{
    QString description = message.isEmpty() ? QStringLiteral("Unknown database error") : message;
    if (!sql.isEmpty())
        description += QStringLiteral(" [SQL: ") + sql.simplified() + QLatin1Char(']');
    return VeskError(jetNumber(extendedCode, message), description);
}

} // namespace vesk
