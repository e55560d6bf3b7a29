#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vesk {

struct GridDefinition;

// The tooltip over a value cell.
enum class ParticularsTooltip {
    MotorF2,     // "Press F2 Key To Add New  " on list rows, "Click and type here " otherwise
    PleaseEnter, // "Please Enter " and the label without its blanks
    None,
};

// A history query of the zoom editor with its bound values.
struct ParticularsZoom
{
    QString sql;
    QVariantList params;
};

// What differs between the report windows that carry a particulars grid: the definition
// table and its order, the label indent, the column set, and the small editing rules.
struct ParticularsPolicy
{
    QString definitionTable;                      // SpotFinalMaster, ReinspectionMaster, ...
    QString orderColumn = QStringLiteral("Srno"); // position within the category
    bool filtersPages = true;                     // only the given pages, hidden rows left out
    int columnCount = 19;                         // 18 where there is no Iscanceledit column
    QString labelIndent = QStringLiteral("  ");

    bool ordersByCategory = true;  // CatogaryId before the order column
    QStringList fixedPages;        // the pages this window always reads, whatever build() is given
    QStringList fieldsOfOtherPages; // with fixedPages: rows of the other pages it reads too
    QList<int> colWidths;          // twips, one per column
    QStringList headings;          // texts of row 0, one per column
    QColor headingBackColor{237, 239, 239};
    ParticularsTooltip tooltip = ParticularsTooltip::MotorF2;
    QStringList listlessFields{QStringLiteral("Branchautocode"), QStringLiteral("Modlno")}; // lists need the row above's key
    // "Combo" rows whose value is an entry of their list: a name typed that is not there is refused.
    QStringList listOnlyFields{QStringLiteral("Makeno"), QStringLiteral("Modlno")};
    bool dateEnterSkipsHeading = true;      // Enter in the date editor passes over a heading row
    QString masterRowType = QStringLiteral("Lists"); // beside "Combo", the row type whose F2 opens the row's master
    QHash<QString, QString> recordTables;   // Recordsets tag -> table the row stores into
    QHash<QString, ParticularsZoom> zoomByField; // F2 in a memo row: history of that field
    ParticularsZoom memoZoom;                    // F2 in any other memo row

    // The motor final and spot report's grid.
    static ParticularsPolicy motor();
    static ParticularsPolicy reinspection();
    static ParticularsPolicy theftOpinion();
    static ParticularsPolicy investigation();
    // The miscellaneous, engineering and fire window's grid for its kind "MIS", "ENG" or "FIR".
    static ParticularsPolicy miscellaneous(const QString& shiftto);

    QStringList orderColumns() const;
    // The pages to read for the pages a window asks for.
    QStringList pagesFor(const QStringList& asked) const;
    // The tooltip over the value cell of a row; labelCell as the grid shows it (indent first).
    QString tooltipFor(const QString& rowType, const QString& fieldName, const QString& labelCell) const;
    ParticularsZoom zoomFor(const QString& fieldName) const;
    // The editor limit of a row: maxlen when above 0, else the size of its target field where
    // the row's table is in the schema; 0 for none. A field the table lacks is logged.
    int editLimit(const GridDefinition& row) const;
};

} // namespace vesk
