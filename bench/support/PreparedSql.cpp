/*
 * Turns a query and a list of values into a SQLite statement that is ready to step.
 */
#include "PreparedSql.h"

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace vesk::bench {

sqlite3_stmt* preparedSql(sqlite3* db, const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    // With no tail pointer asked for, SQL after the first statement would be ignored.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "SQLite refused the query: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        // SQLite counts parameters from 1, the list from 0. Types not named here, unsigned
        // integers among them, are bound as text.
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, i + 1, v.toDouble());
        else {
            const QByteArray value = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone after this pass of the
            // loop.
            sqlite3_bind_text(st, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
    }
    return st;
}

} // namespace vesk::bench
