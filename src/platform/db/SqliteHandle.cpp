/*
 * Digs SQLite's connection pointer out of the variant in which the Qt driver hands it over. The
 * driver still owns the connection, so callers must not close it.
 */
#include "platform/db/SqliteHandle.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

#include <QSqlDriver>
#include <QVariant>

namespace vesk {

sqlite3* sqliteHandleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw VeskError(ErrNo::ProviderError, QStringLiteral("The database driver is not SQLite."));
    // The variant holds the pointer itself, so its data is the address of a pointer.
    sqlite3* con = *static_cast<sqlite3* const*>(handle.data());
    if (!con)
        throw VeskError(ErrNo::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    return con;
}

} // namespace vesk
