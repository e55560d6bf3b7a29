#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "transfer/TransferKind.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// Saved reports with rows in every table of their kind, and the masters they name, for the
// transfer tests and benchmarks.
namespace transferrows {

// Every row of a query as the texts of its values joined by '|', in the query's order.
inline QStringList queryRows(vesk::Connection& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery q = db.query(sql, params);
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The same rows in a fixed order.
inline QStringList rowsOf(vesk::Connection& db, const QString& sql, const QVariantList& params = {})
{
    QStringList rows = queryRows(db, sql, params);
    rows.sort();
    return rows;
}

// A value of the column's kind that says which report, row and column it belongs to.
inline QVariant valueFor(const vesk::ColumnInfo& c, qint32 report, int row)
{
    using vesk::ColumnKind;
    switch (c.kind) {
    case ColumnKind::Text: {
        const QString text = QStringLiteral("%1 %2/%3").arg(c.name).arg(report).arg(row);
        return c.maxLength > 0 ? text.left(c.maxLength) : text;
    }
    case ColumnKind::Memo:
        return QStringLiteral("{\\rtf1 %1 of report %2, line %3}").arg(c.name).arg(report).arg(row);
    case ColumnKind::Integer:
        return row + 1;
    case ColumnKind::Single:
    case ColumnKind::Double:
        return 10.5 + row;
    case ColumnKind::Date:
        return QStringLiteral("2024-03-12");
    case ColumnKind::Boolean:
        return row % 2;
    default:
        return {};
    }
}

// The insurer, office, make and model a report of `report` names (the same numbers).
inline void masters(int code, const QString& suffix = {})
{
    auto& db = vesk::DbCon();
    db.execute("INSERT OR IGNORE INTO Companymaster (Companycode, CompanyName) VALUES (?, ?)",
               {code, QStringLiteral("Insurer %1%2").arg(code).arg(suffix)});
    db.execute("INSERT OR IGNORE INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1) "
               "VALUES (?, ?, 'DO', 'Divisional Office', ?)",
               {code, code, QStringLiteral("Office %1%2").arg(code).arg(suffix)});
    db.execute("INSERT OR IGNORE INTO Make (Makeno, Make) VALUES (?, ?)", {code, QStringLiteral("Make %1%2").arg(code).arg(suffix)});
    db.execute("INSERT OR IGNORE INTO Model (Modlno, Makeno, Model) VALUES (?, ?, ?)",
               {code, code, QStringLiteral("Model %1%2").arg(code).arg(suffix)});
}

// A saved report of the kind: `lines` rows in each of its tables of many rows, one in the others,
// every column filled; it names insurer, office, make and model `masterCode`.
inline void add(const vesk::TransferKind& kind, qint32 transactionno, int policyCode, int lines = 3,
                int masterCode = 1)
{
    auto& db = vesk::DbCon();
    vesk::Transaction tx;
    masters(masterCode);
    // The kind's headings, which its narrative lines point at.
    QList<QVariant> headingKeys;
    for (const vesk::TransferTable& t : kind.tables) {
        if (t.rows != vesk::TransferRows::OfKind)
            continue;
        for (int row = 0; row < lines; ++row) {
            db.execute(QStringLiteral("INSERT INTO %1 (Heading, Shiftto, DefaSrno) VALUES (?, ?, ?)").arg(t.name),
                       {QStringLiteral("Heading %1/%2").arg(transactionno).arg(row), kind.kindCode, row + 1});
            headingKeys << db.scalar("SELECT last_insert_rowid()");
        }
    }
    QList<QVariant> assessmentKeys;
    for (const vesk::TransferTable& t : kind.tables) {
        if (t.rows != vesk::TransferRows::Report)
            continue;
        const vesk::TableInfo& info = db.tableInfo(t.name);
        const int rows = t.maxRows == 1 ? 1 : lines;
        for (int row = 0; row < rows; ++row) {
            QStringList columns;
            QStringList marks;
            QVariantList values;
            for (int i = 0; i < info.columnCount(); ++i) {
                const vesk::ColumnInfo& c = info.column(i);
                if (c.rowidAlias && c.name.compare(t.reportColumn, Qt::CaseInsensitive) != 0)
                    continue;
                QVariant v = valueFor(c, transactionno, row);
                const QString n = c.name.toLower();
                if (n == t.reportColumn.toLower())
                    v = transactionno;
                else if (n == "companycode" || n == "branchautocode" || n == "makeno" || n == "modlno")
                    v = masterCode;
                else if (n == "policycode")
                    v = policyCode;
                else if (n == "shiftto")
                    v = kind.codes.first();
                else if (n == "isexported" || n == "reciptno" || n == "closereport" || n == "issubmit" || n == "paidatorigin")
                    v = 0;
                else if (n == "exportid" || n == "exportorigin")
                    v = QVariant();
                else if (n == "auttran" && !assessmentKeys.isEmpty())
                    v = assessmentKeys.at(row % assessmentKeys.size());
                else if (n == "hedid" && !headingKeys.isEmpty())
                    v = headingKeys.at(row % headingKeys.size());
                else if (n == "taxtype")
                    v = row + 1;
                else if (n == "pathname")
                    v = QStringLiteral("%1%2").arg(kind.photoPrefix).arg(transactionno);
                columns << c.name;
                marks << QStringLiteral("?");
                values << v;
            }
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.name, columns.join(", "), marks.join(", ")),
                       values);
            if (t.name == QLatin1String("Assessment"))
                assessmentKeys << db.scalar("SELECT last_insert_rowid()");
        }
    }
    tx.commit();
}

} // namespace transferrows
