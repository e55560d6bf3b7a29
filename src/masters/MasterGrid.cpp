/*
 * Lays out a list grid, fills it from a recordset and passes the chosen row to the window's own
 * load function. A window calls setUp once, then bind for each new result; bind sets the size,
 * headings and widths again from the recordset. Grid row r holds record r - 1 and column f + 1
 * holds field f, so code that reads keys from cells must allow for that shift.
 */
#include "masters/MasterGrid.h"

#include "platform/db/Recordset.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace vesk::MasterGrid {

namespace {
// Twips are 1440 to the inch: 240 is a sixth of an inch, 1800 is an inch and a quarter.
constexpr int FixedColTwips = 240;
constexpr int DataColTwips = 1800;

struct Heading
{
    const char* field;
    const char* heading;
};

// Stored names whose words do not show by their letter case alone.
constexpr Heading Spelt[] = {
    {"BRDIV", "Branch Division"},
    {"BranchAddress1", "Branch Address"},
    {"BranchAddress2", "Address 2"},
    {"Branchautocode", "Office No."},
    {"Companycode", "Company Code"},
    {"Makeno", "Make No."},
    {"Modlno", "Model No."},
    {"PartLabour", "Part / Labour"},
    {"PartLabourID", "Part / Labour No."},
    {"Placeofsurvey", "Place of Survey"},
    {"Placeofsucode", "Place No."},
    {"Shiftto", "Shift To"},
    {"HeadingNumber", "Heading No."},
    {"particuler", "Particulars"},
    {"SubHedNo", "Sentence No."},
    {"Remarknumber", "Remark No."},
    {"surno", "No."},
    {"Surname", "Surveyor Name"},
    {"phone2", "Phone 2"},
    {"emaill", "E-mail"},
    {"GroupID", "Group No."},
    {"Groupnm", "Group Name"},
    {"AsmtRemark", "Remark"},
    {"IDno", "Id No."},
    {"DELITM", "Is Delete"},
    {"Subgroupcode", "Sub Group Code"},
    {"SubgroupName", "Sub Group Name"},
    {"Groupcode", "Group Code"},
    {"Sparlab", "Part / Labour"},
    {"SubGroup", "Sub Group"},
};

} // namespace

QString headingOf(const QString& fieldName)
{
    // The table is tried first and without letter case, so its wording wins over the splitting
    // below.
    for (const Heading& spelt : Spelt) {
        if (fieldName.compare(QLatin1String(spelt.field), Qt::CaseInsensitive) == 0)
            return QLatin1String(spelt.heading);
    }
    if (fieldName.contains(QLatin1Char(' ')))
        return fieldName; // a heading the query gave
    // A blank goes before a capital that follows a small letter and before a digit that follows a
    // letter: GroupNo2 gives "Group No 2". A run of capitals stays together, and an underscore
    // becomes a blank: part_no gives "Part no".
    QString heading;
    for (int i = 0; i < fieldName.size(); ++i) {
        const QChar c = fieldName.at(i);
        if (c == QLatin1Char('_')) {
            heading += QLatin1Char(' ');
            continue;
        }
        const QChar before = i > 0 ? fieldName.at(i - 1) : QChar();
        const bool wordStarts = i > 0 && ((c.isUpper() && before.isLower()) || (c.isDigit() && before.isLetter()));
        if (wordStarts)
            heading += QLatin1Char(' ');
        heading += i == 0 ? c.toUpper() : c;
    }
    return heading;
}

void setUp(VeskGrid& grid)
{
    grid.setEditable(false);
    grid.view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.view()->setSelectionMode(QAbstractItemView::SingleSelection);
    grid.view()->horizontalHeader()->setStretchLastSection(true);
    // Starts with the heading row alone, so there is no data row to pick until bind has run.
    grid.setRows(1);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}

void bind(VeskGrid& grid, Recordset& rs)
{
    // Painting is off while cells are filled; each way out of this function must turn it on again.
    grid.setRedraw(false);
    const int fields = rs.fieldCount();
    grid.clear();
    grid.setCols(fields + 1);
    grid.setFixedCols(1);
    grid.setRows(1 + rs.recordCount());
    grid.setFixedRows(1);
    grid.setColWidth(0, FixedColTwips);
    for (int f = 0; f < fields; ++f) {
        grid.setTextMatrix(0, f + 1, headingOf(rs.fieldName(f)));
        // Binding shows every field column again, so a window that hides a key column must hide it
        // after each bind.
        grid.setColHidden(f + 1, false);
        grid.setColWidth(f + 1, DataColTwips);
    }
    if (rs.recordCount() > 0) {
        int row = 1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
            for (int f = 0; f < fields; ++f)
                grid.setTextMatrix(row, f + 1, rs.text(f));
        }
        // The loop ends past the last record; this puts the recordset back on a real row.
        rs.moveLast();
    }
    grid.setRedraw(true);
}

void pickRows(VeskGrid& grid, QObject* context, std::function<void(int row)> load)
{
    // The grid is captured by reference and load by copy. Both connections end with the grid or
    // with context, so whatever load uses must live as long as context.
    auto loadRow = [&grid, load](int row) {
        if (row < grid.fixedRows() || row >= grid.rows())
            return;
        // Noted before load runs, because load may move the focus to a box and the next arrow key
        // would then miss the list.
        const bool listHadFocus = grid.view()->hasFocus();
        load(row);
        if (listHadFocus)
            grid.view()->setFocus(Qt::OtherFocusReason);
    };
    QObject::connect(&grid, &VeskGrid::clicked, context, [loadRow](int row, int) { loadRow(row); });
    // Acting on key release means the grid has already moved, so grid.row() is the new row.
    QObject::connect(&grid, &VeskGrid::keyUp, context, [&grid, loadRow](int keyCode, Qt::KeyboardModifiers) {
        switch (keyCode) {
        case KeyCode::Up:
        case KeyCode::Down:
        case KeyCode::PageUp:
        case KeyCode::PageDown:
        case KeyCode::Home:
        case KeyCode::End:
        case KeyCode::Return: // Enter takes the row, as a click does
            loadRow(grid.row());
            break;
        default:
            break;
        }
    });
}

int findKeyRow(const VeskGrid& grid, int col, qint64 key)
{
    // The first match wins. A blank cell reads as 0, so a search for key 0 stops at the first row
    // with a blank.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (keyAt(grid, row, col) == key)
            return row;
    }
    return -1;
}

qint64 keyAt(const VeskGrid& grid, int row, int col)
{
    if (row < grid.fixedRows() || row >= grid.rows())
        return 0;
    // Text that is not a whole number also gives 0.
    return grid.textMatrix(row, col).trimmed().toLongLong();
}

} // namespace vesk::MasterGrid
