/*
 * Puts definition rows into a test database and reads back what a ParticularsGrid shows of them. A
 * DefinitionDatabase has to exist first, because the helpers that write go through the connection
 * it opens. addDefinition then fills a table, the test builds its grid, and shownRows flattens
 * that grid to strings, which shownFields and shownHeadings tell apart by the leading bracket.
 */
#include "DefinitionFixture.h"

#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QTest>

namespace vesk::test {

DefinitionDatabase::DefinitionDatabase()
{
    // Connecting comes first, as the DELETE that follows runs on this connection.
    m_folder.connect();
    clearMotorDefinitions();
}

QStringList shownRows(const ParticularsGrid& grid)
{
    const VeskGrid* g = grid.grid();
    QStringList rows;
    // Row 0 holds the column headings, so the walk starts at 1. A heading row keeps its caption in
    // the category column and has no field name to show.
    for (int r = 1; r < g->rows(); ++r)
        rows.append(g->isHeadingRow(r) ? u'[' + g->textMatrix(r, ParticularsCol::Category) + u']'
                                       : g->textMatrix(r, ParticularsCol::FieldName));
    return rows;
}

QStringList shownFields(const ParticularsGrid& grid)
{
    QStringList fields;
    for (const QString& row : shownRows(grid))
        if (!row.startsWith(u'['))
            fields.append(row);
    return fields;
}

QStringList shownHeadings(const ParticularsGrid& grid)
{
    QStringList headings;
    // The brackets come off again: "[Driver]" has 8 characters, so mid(1, 6) gives "Driver".
    for (const QString& row : shownRows(grid))
        if (row.startsWith(u'['))
            headings.append(row.mid(1, row.size() - 2));
    return headings;
}

void clearMotorDefinitions()
{
    DbCon().execute(QStringLiteral("DELETE FROM SpotFinalMaster"));
}

void createDefinitionTable(const QString& table)
{
    // A table the schema ships keeps its columns; its rows stay out of the tests.
    if (DbCon().tableExists(table)) {
        DbCon().execute(QStringLiteral("DELETE FROM %1").arg(table));
        return;
    }
    DbCon().execute(QStringLiteral("CREATE TABLE %1 (IDno INTEGER PRIMARY KEY, PgNo VARCHAR(3), CatogaryId INTEGER, "
                                   "SeQuance INTEGER, Catogary VARCHAR(255), LeftColum VARCHAR(255), "
                                   "RightFirstColum VARCHAR(255), FieldNameS VARCHAR(255), RowType VARCHAR(10), "
                                   "SaveData BOOLEAN, Bold BOOLEAN, SqlQuery TEXT, Recordsets VARCHAR(10), "
                                   "maxlen INTEGER, ListFieldname VARCHAR(255), KeyFieldName VARCHAR(255))")
                        .arg(table));
}

void addDefinition(const QString& table, const Definition& row)
{
    const bool motor = table == QLatin1String("SpotFinalMaster");
    QString columns = QStringLiteral("IDno, PgNo, CatogaryId, %1, Catogary, LeftColum, RightFirstColum, FieldNameS, "
                                     "RowType, SaveData, Bold, SqlQuery, Recordsets, maxlen, ListFieldname, KeyFieldName")
                          .arg(motor ? QStringLiteral("Srno") : QStringLiteral("SeQuance"));
    // The values stand in the order of the column list above; a column added to one has to be
    // added to the other at the same place. SaveData is true for every row.
    QVariantList values{row.id,       row.page, row.catId,     row.srno,      row.category,  row.label,
                        row.initial,  row.field, row.type,     true,          row.bold,      row.sql,
                        row.tag,      row.maxlen, row.listField, row.keyField};
    if (motor) {
        columns += QStringLiteral(", Iscanceledit, Ishide");
        values << row.cancelEdit << row.hide;
    }
    // One mark for each value: 18 for SpotFinalMaster, 16 for the other tables.
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks.append(QStringLiteral("?"));
    DbCon().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks.join(u',')), values);
}

bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

} // namespace vesk::test
