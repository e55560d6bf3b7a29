/*
 * Builds the settings by which one grid serves several report windows, and answers the questions
 * the grid puts to them. Each factory starts from the header's defaults, four of them by way of
 * reinspectionDesign, and changes what its window needs. The methods after them only read those
 * settings, apart from editLimit, which also looks up the target table. Column count, widths and
 * headings must agree within a policy, as both lists hold one entry per column.
 */
#include "particulars/ParticularsPolicy.h"

#include "common/FieldSize.h"
#include "common/FirstPageDefinitions.h"
#include "common/PaintTables.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

namespace vesk {

namespace {

// Widths of the visible columns 0 to 3, the hidden ones after them.
QList<int> widths(int outline, int category, int label, int value, int columns)
{
    QList<int> w{outline, category, label, value, 1830};
    // Columns 5 to 15 get 960 and those from 16 on 1140: for 18 columns that is eleven of 960 and
    // two of 1140, after the five fixed widths.
    while (w.size() < columns)
        w.append(w.size() >= 16 ? 1140 : 960);
    return w;
}

QStringList hiddenHeadings(const QString& typeCaption, const QString& idCaption, const QString& keyCaption)
{
    // Fourteen texts for columns 4 to 17, in the order of ParticularsCol; with the four visible
    // headings they make 18.
    return {QStringLiteral("Field Name"), typeCaption, QStringLiteral("Save"), QStringLiteral("Bold"),
            QStringLiteral("Sqlstring"), QStringLiteral("Recordset"), QStringLiteral("Maxlen"), idCaption,
            QStringLiteral("Listfield"), keyCaption, QStringLiteral("Page"), QStringLiteral("List"),
            QStringLiteral("Boundtext"), QStringLiteral("Rtf")};
}

// The grids of the re-inspection window's design: 18 columns, labels after four blanks,
// the category column zero wide.
ParticularsPolicy reinspectionDesign(const QString& table, int label, int value)
{
    ParticularsPolicy p;
    p.definitionTable = table;
    p.orderColumn = QStringLiteral("SeQuance");
    // With this off and no fixed pages, pagesFor answers an empty list whatever pages are asked
    // for.
    p.filtersPages = false;
    p.columnCount = 18;
    p.labelIndent = QStringLiteral("    ");
    p.colWidths = widths(230, 0, label, value, 18);
    p.headings = QStringList{QString(), QStringLiteral("Catogary"), QStringLiteral("Heading"), QStringLiteral("Details")}
                 + hiddenHeadings(QStringLiteral("Types"), QStringLiteral("idno"), QStringLiteral("KeyField"));
    p.tooltip = ParticularsTooltip::PleaseEnter;
    p.recordTables = {{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")}};
    return p;
}

} // namespace

ParticularsPolicy ParticularsPolicy::motor()
{
    ParticularsPolicy p;
    p.definitionTable = QStringLiteral("SpotFinalMaster");
    p.colWidths = widths(270, 510, 4770, 3870, 19);
    // 4 + 14 + 1 = 19 texts, the last for the column that the other grids lack.
    p.headings = QStringList{QString(), QString(), QString(), QString()}
                 + hiddenHeadings(QStringLiteral("RowTypes"), QStringLiteral("idno"), QStringLiteral("KeyField"))
                 + QStringList{QStringLiteral("Iscanceledit")};
    p.recordTables = {{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")},
                      {QStringLiteral("SFR"), QStringLiteral("SpotFinalRegister")},
                      {QStringLiteral("FIR"), QStringLiteral("FinalSheet2")},
                      {QStringLiteral("SPR"), QStringLiteral("SpotSheet2")}};
    // A field named here gets its own history query; any other memo row falls back to memoZoom,
    // which stays empty for this grid.
    p.zoomByField = {
        {QStringLiteral("Causeandnarure"),
         {QStringLiteral("SELECT Causeandnarure FROM SpotFinalRegister WHERE Causeandnarure <> ?"), {QString()}}},
        {QStringLiteral("detollchal"), {QStringLiteral("SELECT detollchal FROM SpotSheet2"), {}}},
        {QStringLiteral("actiontak"), {QStringLiteral("SELECT actiontak FROM SpotSheet2"), {}}},
        {QStringLiteral("anyotherco"), {QStringLiteral("SELECT anyotherco FROM SpotSheet2"), {}}},
    };
    return p;
}

ParticularsPolicy ParticularsPolicy::reinspection()
{
    ParticularsPolicy p = reinspectionDesign(QStringLiteral("ReinspectionMaster"), 5385, 5940);
    // Added to the Pol entry that the shared design already holds.
    p.recordTables.insert(QStringLiteral("RIN"), QStringLiteral("Reinspection"));
    // zoomByField is empty here, so this query serves every memo row.
    p.memoZoom = {QStringLiteral("SELECT Remark FROM PolicyMaster WHERE Shiftto = ?"), {QStringLiteral("RIN")}};
    return p;
}

ParticularsPolicy ParticularsPolicy::theftOpinion()
{
    ParticularsPolicy p = reinspectionDesign(QStringLiteral("TheftOpinionMaster"), 3660, 2100);
    // Leaves SeQuance as the sole order column.
    p.ordersByCategory = false;
    p.headings = QStringList{QString(), QString(), QStringLiteral("Catagory"), QStringLiteral("Heading")}
                 + hiddenHeadings(QStringLiteral("Types"), QStringLiteral("Idno"), QStringLiteral("Keyfield"));
    p.tooltip = ParticularsTooltip::None;
    p.dateEnterSkipsHeading = false;
    p.recordTables.insert(QStringLiteral("Tho"), QStringLiteral("TheftOpinion"));
    return p;
}

ParticularsPolicy ParticularsPolicy::investigation()
{
    ParticularsPolicy p = reinspectionDesign(QStringLiteral("InvistagationMaster"), 4710, 5550);
    p.recordTables.insert(QStringLiteral("INV"), QStringLiteral("Invistigation"));
    p.masterRowType = QStringLiteral("List");
    return p;
}

ParticularsPolicy ParticularsPolicy::miscellaneous(const QString& shiftto)
{
    ParticularsPolicy p = reinspectionDesign(QStringLiteral("HeadingMacEle"), 4845, 3870);
    p.ordersByCategory = false;
    p.orderColumn.clear();
    p.fixedPages = {QStringLiteral("POL"), QStringLiteral("MEM"), QStringLiteral("FIR")};
    // FIR reads three pages and one field from elsewhere; other kinds read five pages and no such
    // field.
    if (shiftto != QLatin1String("FIR"))
        p.fixedPages += {QStringLiteral("ELM"), QStringLiteral("ENG")};
    else // a fire claim has its date of loss too, checked against the policy period at print
        p.fieldsOfOtherPages = {QStringLiteral("Dateandtimeofaccident")};
    p.headings[1] = QStringLiteral("Category");
    p.headingBackColor = QColor(247, 255, 242);
    p.tooltip = ParticularsTooltip::None;
    // The office list needs the insurer's key; the model list has a query of its own here.
    p.listlessFields = {QStringLiteral("Branchautocode")};
    // Replaces the shared map instead of adding to it: keys are matched by letter case, so Pol
    // would not serve a row tagged POL.
    p.recordTables = {{QStringLiteral("POL"), QStringLiteral("PolicyMaster")},
                      {QStringLiteral("MEM"), QStringLiteral("MachEleMast")}};
    return p;
}

QStringList ParticularsPolicy::orderColumns() const
{
    // The order of appending is the sort order: motor gives CatogaryId, then Srno, and
    // theftOpinion gives SeQuance alone.
    QStringList columns;
    if (ordersByCategory)
        columns.append(QStringLiteral("CatogaryId"));
    if (!orderColumn.isEmpty())
        columns.append(orderColumn);
    return columns;
}

QStringList ParticularsPolicy::pagesFor(const QStringList& asked) const
{
    if (!fixedPages.isEmpty())
        return fixedPages;
    return filtersPages ? asked : QStringList();
}

QString ParticularsPolicy::tooltipFor(const QString& rowType, const QString& fieldName, const QString& labelCell) const
{
    switch (tooltip) {
    case ParticularsTooltip::MotorF2:
        if (rowType == QLatin1String("Combo") || rowType == QLatin1String("Lists") || rowType == QLatin1String("List")) {
            if (fieldName == QLatin1String("PolicyIssuAuth"))
                return QStringLiteral(" Click And Type Here Policy Issuing Office ");
            return QStringLiteral("Press F2 Key To Add New  ") + labelCell;
        }
        // An empty label gives no tooltip here, while a list row above gets its text even then.
        return labelCell.isEmpty() ? QString() : QStringLiteral("Click and type here ") + labelCell;
    case ParticularsTooltip::PleaseEnter: {
        // Drops the indent that labelCell carries: "    Remark" gives "Please Enter Remark". A
        // label of blanks only ends the loop at its size, and mid() then gives an empty text.
        qsizetype start = 0;
        while (start < labelCell.size() && labelCell.at(start) == u' ')
            ++start;
        return QStringLiteral("Please Enter ") + labelCell.mid(start);
    }
    case ParticularsTooltip::None:
        break;
    }
    return {};
}

ParticularsZoom ParticularsPolicy::zoomFor(const QString& fieldName) const
{
    return zoomByField.value(fieldName, memoZoom);
}

int ParticularsPolicy::editLimit(const GridDefinition& row) const
{
    // A limit in the definition wins and spares the table lookup.
    if (row.maxlen > 0)
        return row.maxlen;
    // An unknown tag gives an empty table name, which the next test turns into no limit.
    const QString table = recordTables.value(row.recordsets);
    // A row that is not stored has no field to take a size from (Makeno, the computed totals).
    if (!row.saveData || table.isEmpty() || row.fieldNameS.isEmpty() || !TableExists(table))
        return 0;
    try {
        return fieldSize(table, row.fieldNameS);
    } catch (const VeskError& error) {
        // The error stops here, so one field without a size costs that row its limit and not the
        // whole load().
        logError(lcDb(), error, QStringLiteral("particulars grid: size of %1.%2").arg(table, row.fieldNameS));
        return 0;
    }
}

} // namespace vesk
