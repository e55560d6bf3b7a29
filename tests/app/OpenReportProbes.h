#pragma once

// What the Open Report window's tests read of it: its grid's texts, a fresh search in SQL, and
// the other report kinds' tables as far as it reads them (its paints: PaintWatch).
#include "app/OpenReportGrid.h"
#include "app/OpenReportQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "PaintWatch.h"

#include <QStringList>

namespace vesk {

// Tables of the other report kinds, as far as the Open Report window reads them.
inline const QStringList laterTables{
    "DROP TABLE IF EXISTS TheftOpinion",
    "CREATE TABLE TheftOpinion (Transactionno INTEGER PRIMARY KEY, RegistereNo VARCHAR(70))",
    "CREATE TABLE IF NOT EXISTS ValuationMaster (ValuationID INTEGER PRIMARY KEY, ReportNo INTEGER, ReportDate DATETIME, "
    "ValutaerName TEXT, ValutaerAdd1 TEXT, Froms TEXT, FromsAddress TEXT)",
    "CREATE TABLE IF NOT EXISTS ValuationMain (ValuationID INTEGER PRIMARY KEY, ReportNo INTEGER, ReportDate DATETIME, "
    "ValutaerName TEXT, ValutaerAdd1 TEXT, Froms TEXT, FromsAddress TEXT)"};

inline QStringList ids(const OpenReportGrid& grid)
{
    QStringList out;
    for (int r = 1; r < grid.rows(); ++r)
        out << grid.textMatrix(r, 1);
    return out;
}

// Every shown cell of a grid's data rows, row after row, the headings first.
inline QStringList cells(const OpenReportGrid& grid)
{
    QStringList out;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c)
            out << grid.textMatrix(r, c);
    return out;
}

// The same cells as a fresh search in SQL gives them.
inline QStringList searchedInSql(int kind, const QString& field, const QString& word, bool pendingOnly)
{
    FastQuery rows(DbCon(), OpenReportQuery::listQuery(kind, field, word, pendingOnly).sql,
                   OpenReportQuery::listQuery(kind, field, word, pendingOnly).params);
    QStringList out = rows.fields();
    while (rows.next())
        for (int f = 0; f < rows.fieldCount(); ++f)
            out << rows.text(f);
    return out;
}

} // namespace vesk
