/*
 * Builds a window around one VeskGrid and fills it with sample lines, all in the constructor. The
 * columns are set up first, then the rows are filled from a table, and last the lines are grouped
 * under outline headings and one group is collapsed. The grid is a child of the window, which
 * therefore deletes it.
 */
#include "GridDemoWindow.h"

#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>

namespace vesk {

GridDemoWindow::GridDemoWindow(QWidget* parent)
    : QWidget(parent)
    , m_grid(new VeskGrid(this))
{
    setWindowTitle(QStringLiteral("Grid"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);

    VeskGrid& g = *m_grid;
    g.setCols(7);
    g.setFixedRows(1);
    const QStringList headings{"", "Group", "Particular", "Insurer", "Date", "Amount", "Verified"};
    // Column 1 gets no width, yet its texts are what groupRuns() and findRow() work on below.
    const int widths[] = {270, 0, 2400, 2000, 1300, 1200, 900};
    for (int c = 0; c < 7; ++c) {
        g.setTextMatrix(0, c, headings.at(c));
        g.setColWidth(c, widths[c]);
    }
    // The lines store the key, such as 1, and the list supplies the name that goes with it.
    g.setColComboList(3, QStringLiteral("#1;New India Assurance|#2;Oriental Insurance|#3;United India"));
    g.setColDataType(4, GridDataType::Date);
    g.setColDataType(5, GridDataType::Number);
    g.setColFormat(5, QStringLiteral("#00.00"));
    g.setColDataType(6, GridDataType::Boolean);
    g.setDefaultRowHeight(360);

    struct Line
    {
        const char* group;
        const char* particular;
        const char* insurer;
        const char* date;
        const char* amount;
        bool verified;
    };
    const Line lines[] = {
        {"Policy", "  Policy No.", "1", "2026-01-15", "", true},
        {"Policy", "  Period from", "1", "2026-01-16", "", false},
        {"Vehicle", "  Registration No.", "", "2019-07-02", "", true},
        {"Vehicle", "  Insured declared value", "", "", "450000", false},
        {"Accident", "  Date of accident", "2", "2026-03-05", "", false},
        {"Accident", "  Estimate", "3", "", "12345.5", true},
    };
    // The heading row and the 6 lines make 7 rows, so filling starts at row 1.
    g.setRows(1 + int(std::size(lines)));
    int r = 1;
    for (const Line& line : lines) {
        g.setTextMatrix(r, 1, QString::fromUtf8(line.group));
        g.setTextMatrix(r, 2, QString::fromUtf8(line.particular));
        g.setTextMatrix(r, 3, QString::fromUtf8(line.insurer));
        g.setTextMatrix(r, 4, QString::fromUtf8(line.date));
        // The amount goes in as plain text, such as 12345.5; the mask belongs to the column.
        g.setTextMatrix(r, 5, QString::fromUtf8(line.amount));
        g.setChecked(r, 6, line.verified);
        ++r;
    }
    g.setOutlineCol(0);
    g.groupRuns(1, QColor(237, 239, 239));
    // the label of the current row is marked, as the report windows do
    g.setCell(GridCellProp::BackColor, 3, 2, QColor(201, 205, 254));
    g.setCell(GridCellProp::FontBold, 3, 2, true);
    // The row is looked up by its text in column 1, so this word must match a group name in the
    // table above.
    g.setCollapsed(g.findRow(QStringLiteral("Vehicle"), -1, 1), true);
    resize(760, 330);
}

} // namespace vesk
