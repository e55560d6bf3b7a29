/*
 * Turns SQLite's result codes and messages into the program's numbered errors. Driver errors are
 * unpacked by sqlError and passed on to sqliteError, which direct users of SQLite call themselves,
 * so both ways give the same number and wording.
 */
#include "platform/db/SqlErrors.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"

namespace vesk {

namespace {

constexpr int SqliteError = 1;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteConstraint = 19;
constexpr int SqliteNotADb = 26;

// Extended codes carry the primary code in their low byte: 1299 is 5 * 256 + 19, a kind of
// SqliteConstraint.
constexpr int SqliteConstraintNotNull = 1299;
constexpr int SqliteConstraintPrimaryKey = 1555;
constexpr int SqliteConstraintUnique = 2067;

// Chooses by the primary code first. SQLite gives a missing table and a missing column the same
// general code, so only the start of the message tells them apart.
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

DatabaseError sqlError(const QSqlError& error, const QString& sql)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    // A native code that is not a number becomes 0, which jetNumber answers with ProviderError.
    return sqliteError(error.nativeErrorCode().toInt(), text, sql);
}

DatabaseError sqliteError(int extendedCode, const QString& message, const QString& sql)
{
    QString description = message.isEmpty() ? QStringLiteral("Unknown database error") : message;
    if (!sql.isEmpty())
        description += QStringLiteral(" [SQL: ") + sql.simplified() + QLatin1Char(']');
    // Takes the message as SQLite gave it, since the description may have the SQL added.
    const int number = jetNumber(extendedCode, message);
    const int primary = extendedCode & 0xff;
    if (primary != SqliteReadOnly && primary != SqliteFull)
        return DatabaseError(number, description);
    // The error returned below carries only its cause, so the number, message and SQL are written
    // to the log first.
    logError(lcDb(), VeskError(number, description), QStringLiteral("Database"));
    return DatabaseError(primary == SqliteFull ? DatabaseError::Cause::DiskFull : DatabaseError::Cause::ReadOnly);
}

} // namespace vesk
