/*
 * Reads the rows that define the particulars grids, in two ways. readGrid builds a query for one
 * of several definition tables and returns independent copies. load keeps the rows of three
 * SpotFinalMaster pages in m_rows; rowsOf and row hand out pointers into that list, callers change
 * the rows through them, and save writes the changed columns back. So load has to run before the
 * other three have anything to work on.
 */
#include "common/FirstPageDefinitions.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk {

namespace {

// A table name cannot be bound as a parameter, so readGrid puts it into the SQL text itself and
// accepts only the names in this list.
const QStringList& definitionTables()
{
    static const QStringList tables{QStringLiteral("SpotFinalMaster"), QStringLiteral("ReinspectionMaster"),
                                    QStringLiteral("TheftOpinionMaster"), QStringLiteral("InvistagationMaster"),
                                    QStringLiteral("HeadingMacEle")};
    return tables;
}

// Column names in ORDER BY are joined into the SQL text too, so they are held to this list in the
// same way.
const QStringList& orderColumns()
{
    static const QStringList columns{QStringLiteral("CatogaryId"), QStringLiteral("Srno"), QStringLiteral("SeQuance")};
    return columns;
}

// The definition tables do not all have the same columns. This helper and the next two read a
// column the table lacks as empty, 0 or false instead of failing.
QString textOf(const Recordset& rs, const QString& field)
{
    return rs.fieldIndex(field) < 0 ? QString() : rs.text(field);
}

qint64 numberOf(const Recordset& rs, const QString& field)
{
    return rs.fieldIndex(field) < 0 ? 0 : rs.value(field).toLongLong();
}

bool flagOf(const Recordset& rs, const QString& field)
{
    return rs.fieldIndex(field) >= 0 && rs.value(field).toBool();
}

} // namespace

// Checks the names, collects conditions and their parameters side by side, then runs the query.
// Two pages and no other wishes on SpotFinalMaster give "SELECT * FROM SpotFinalMaster WHERE PgNo
// IN (?, ?) ORDER BY rowid".
QList<GridDefinition> FirstPageDefinitions::readGrid(const GridDefinitionQuery& query)
{
    if (!definitionTables().contains(query.table))
        throw VeskError(ErrNo::TableNotFound,
                        QStringLiteral("'%1' is not a definition table of a particulars grid.").arg(query.table));
    QStringList order;
    for (const QString& column : query.orderColumns) {
        if (!orderColumns().contains(column))
            throw VeskError(ErrNo::FieldNotFound,
                            QStringLiteral("'%1' is not an order column of a definition table.").arg(column));
        order.append(column);
    }
    // The rowid comes last to settle ties, so rows with equal order values keep a definite order.
    order.append(QStringLiteral("rowid"));

    QStringList conditions;
    QVariantList params;
    // Without pages there is no page condition at all, and alsoFields is then not looked at
    // either.
    if (!query.pages.isEmpty()) {
        QStringList marks;
        for (const QString& page : query.pages) {
            marks.append(QStringLiteral("?"));
            params.append(page);
        }
        QString pageCondition = QStringLiteral("PgNo IN (") + marks.join(QStringLiteral(", ")) + u')';
        if (!query.alsoFields.isEmpty()) {
            QStringList fieldMarks;
            for (const QString& field : query.alsoFields) {
                fieldMarks.append(QStringLiteral("?"));
                // Parameters bind by position, so the field names must follow the page names just
                // as their marks do in the text.
                params.append(field);
            }
            // The outer brackets matter because AND binds tighter than OR: without them the
            // hidden-row condition would apply to the field names only and hidden rows of the
            // pages would come through.
            pageCondition = u'(' + pageCondition + QStringLiteral(" OR FieldNameS IN (") +
                            fieldMarks.join(QStringLiteral(", ")) + QStringLiteral("))");
        }
        conditions.append(pageCondition);
    }
    if (query.leaveOutHidden) {
        // A Null in Ishide counts as 0, so such a row is kept.
        conditions.append(QStringLiteral("COALESCE(Ishide, 0) = ?"));
        params.append(0);
    }
    QString sql = QStringLiteral("SELECT * FROM ") + query.table;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

    QList<GridDefinition> rows;
    Recordset rs;
    RssetopenReadOnly(rs, sql, params);
    if (rs.recordCount() == 0)
        return rows;
    // The table's own columns decide where the sequence number comes from: Srno when it exists,
    // otherwise SeQuance.
    const QString sequence = rs.fieldIndex(QStringLiteral("Srno")) >= 0 ? QStringLiteral("Srno") : QStringLiteral("SeQuance");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        GridDefinition r;
        r.idNo = numberOf(rs, QStringLiteral("IDno"));
        // One row without a Catogary fails the whole read; no partial list is returned.
        if (rs.fieldIndex(QStringLiteral("Catogary")) < 0 || rs.isNull(QStringLiteral("Catogary")))
            throw VeskError(ErrNo::InvalidUseOfNull,
                            QStringLiteral("Invalid use of Null: definition row %1 of %2 has no Catogary.")
                                .arg(r.idNo)
                                .arg(query.table));
        r.pgNo = textOf(rs, QStringLiteral("PgNo"));
        r.catogaryId = numberOf(rs, QStringLiteral("CatogaryId"));
        r.srno = numberOf(rs, sequence);
        r.catogary = rs.text(QStringLiteral("Catogary"));
        r.leftColum = textOf(rs, QStringLiteral("LeftColum"));
        r.rightFirstColum = textOf(rs, QStringLiteral("RightFirstColum"));
        r.fieldNameS = textOf(rs, QStringLiteral("FieldNameS"));
        r.rowType = textOf(rs, QStringLiteral("RowType"));
        r.saveData = flagOf(rs, QStringLiteral("SaveData"));
        r.bold = flagOf(rs, QStringLiteral("Bold"));
        r.sqlQuery = textOf(rs, QStringLiteral("SqlQuery"));
        r.recordsets = textOf(rs, QStringLiteral("Recordsets"));
        r.maxlen = qint32(numberOf(rs, QStringLiteral("maxlen")));
        r.listFieldname = textOf(rs, QStringLiteral("ListFieldname"));
        r.keyFieldName = textOf(rs, QStringLiteral("KeyFieldName"));
        r.iscanceledit = flagOf(rs, QStringLiteral("Iscanceledit"));
        r.ishide = flagOf(rs, QStringLiteral("Ishide"));
        rows.append(r);
    }
    return rows;
}

void FirstPageDefinitions::load()
{
    // Emptying the list invalidates every pointer that rowsOf or row gave out earlier, so callers
    // must fetch them again after a load.
    m_rows.clear();
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT IDno, PgNo, Catogary, Ishide, LeftColum, RightFirstColum "
                                         "FROM SpotFinalMaster WHERE PgNo IN ('FP2', 'SP2', 'SF1') "
                                         "ORDER BY CatogaryId, Srno, IDno"));
    if (rs.recordCount() == 0)
        return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        FirstPageDefinition r;
        r.idNo = rs.value(QStringLiteral("IDno")).toLongLong();
        r.pgNo = rs.text(QStringLiteral("PgNo"));
        r.catogary = rs.text(QStringLiteral("Catogary"));
        r.ishide = rs.value(QStringLiteral("Ishide")).toBool();
        r.leftColum = rs.text(QStringLiteral("LeftColum"));
        r.rightFirstColum = rs.text(QStringLiteral("RightFirstColum"));
        m_rows.append(r);
    }
}

// Returns pointers into m_rows, not copies, so that a change made through them is what save
// stores. The rows keep their loaded order, and page names match in any letter case.
QList<FirstPageDefinition*> FirstPageDefinitions::rowsOf(const QStringList& pages)
{
    QList<FirstPageDefinition*> rows;
    for (FirstPageDefinition& r : m_rows)
        if (pages.contains(r.pgNo, Qt::CaseInsensitive))
            rows.append(&r);
    return rows;
}

// Gives nullptr for an id outside the loaded pages, so the result must be tested before use.
FirstPageDefinition* FirstPageDefinitions::row(qint64 idNo)
{
    for (FirstPageDefinition& r : m_rows)
        if (r.idNo == idNo)
            return &r;
    return nullptr;
}

void FirstPageDefinitions::save(const QStringList& pages)
{
    // One transaction spans all the rows of the pages, and the commit is reached only after the
    // last of them has been updated.
    Transaction tx;
    Recordset rs;
    for (const FirstPageDefinition* r : rowsOf(pages)) {
        // Each row is fetched again by its IDno and just the three editable columns are written;
        // changes to pgNo or catogary in memory are not stored.
        Rssetopen(rs,
                  QStringLiteral(
                      "SELECT IDno, Ishide, LeftColum, RightFirstColum FROM SpotFinalMaster WHERE IDno = ?"),
                  {r->idNo});
        rs.setValue(QStringLiteral("Ishide"), r->ishide); // 3021 when the row is gone
        rs.setValue(QStringLiteral("LeftColum"), r->leftColum);
        rs.setValue(QStringLiteral("RightFirstColum"), r->rightFirstColum);
        rs.update();
        rs.close();
    }
    tx.commit();
}

} // namespace vesk
