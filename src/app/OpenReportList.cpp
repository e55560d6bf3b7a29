#include "app/OpenReportList.h"

#include "app/OpenReportQuery.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>
#include <vector>

namespace vesk {

namespace {

struct ListRows
{
    QStringList fields;
    std::vector<QString> cells; // row after row
};

// Long lists are read straight from SQLite's statement: the driver's per-value variants
// cost more than the query itself.
bool readDirect(Connection& db, const OpenReportQuery::ListQuery& query, ListRows& out)
{
    const QVariant handle = db.database().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* con = *static_cast<sqlite3* const*>(handle.data());
    if (!con)
        return false;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = query.sql.toUtf8();
    if (sqlite3_prepare_v2(con, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        throw VeskError(ErrNo::ProviderError, QString::fromUtf8(sqlite3_errmsg(con)) + QStringLiteral("\n") + query.sql);
    const auto finish = qScopeGuard([st] { sqlite3_finalize(st); });
    for (int i = 0; i < query.params.size(); ++i) {
        const QVariant& v = query.params.at(i);
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i + 1, v.toDouble());
            break;
        default:
            if (v.isNull()) {
                sqlite3_bind_null(st, i + 1);
            } else {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
    }
    const int fields = sqlite3_column_count(st);
    for (int f = 0; f < fields; ++f)
        out.fields << QString::fromUtf8(sqlite3_column_name(st, f));
    out.cells.reserve(4096);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        for (int f = 0; f < fields; ++f) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, f));
            out.cells.push_back(text ? QString::fromUtf8(text, sqlite3_column_bytes(st, f)) : QString());
        }
    if (rc != SQLITE_DONE)
        throw VeskError(ErrNo::ProviderError, QString::fromUtf8(sqlite3_errmsg(con)) + QStringLiteral("\n") + query.sql);
    return true;
}

void readThroughDriver(Connection& db, const OpenReportQuery::ListQuery& query, ListRows& out)
{
    QSqlQuery q = db.query(query.sql, query.params);
    const QSqlRecord record = q.record();
    for (int f = 0; f < record.count(); ++f)
        out.fields << record.fieldName(f);
    while (q.next())
        for (int f = 0; f < record.count(); ++f)
            out.cells.push_back(q.value(f).toString());
}

} // namespace

void clearList(VeskGrid& grid)
{
    grid.setRows(grid.fixedRows());
}

int showList(VeskGrid& grid, const OpenReportQuery::ListQuery& query)
{
    Connection& db = DbCon();
    bool available = !query.sql.isEmpty();
    for (const QString& table : query.tables)
        available = available && db.tableExists(table);
    if (!available) {
        clearList(grid);
        return 0;
    }
    ListRows rows;
    if (!readDirect(db, query, rows))
        readThroughDriver(db, query, rows);
    const int fields = int(rows.fields.size());
    const int count = fields > 0 ? int(rows.cells.size()) / fields : 0;

    const bool wasRedraw = grid.redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setCols(fields + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 0, QString());
    for (int f = 0; f < fields; ++f)
        grid.setTextMatrix(0, f + 1, rows.fields.at(f));
    grid.setRows(count + 1);
    size_t i = 0;
    for (int r = 1; r <= count; ++r)
        for (int f = 1; f <= fields; ++f)
            grid.setTextMatrix(r, f, rows.cells[i++]);
    grid.setRedraw(wasRedraw);
    return count;
}

} // namespace vesk
