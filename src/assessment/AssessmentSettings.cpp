/*
 * Builds a two-column option grid, tick boxes on the left and captions on the right, from a
 * constant table. The ticks live only in the grid, and isTicked and setTicked address them
 * directly by row number. Moves onto a caption are steered back to the tick column, and clicks and
 * finished edits both go out as the same signal.
 */
#include "assessment/AssessmentSettings.h"

#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>

namespace vesk {

namespace {

struct OptionRow
{
    const char* caption;
    bool ticked;
};

// The order is binding: entry i goes to grid row i + 1, and that row number is the Option value,
// so the fourth entry sits in row 4, ShowDescription. Adding or removing an entry in the middle
// shifts the meaning of those after it.
const OptionRow Rows[] = {
    {"Auto complete particulars & remark from library.", true},
    {"Auto accept estimated amount as assessd amount", false},
    {"", false},
    {"Show description box below the particulars.", false},
    {"Show previous assessed value when enter part name", true},
    {"Remove particular and remark combo list", false},
};

} // namespace

AssessmentSettings::AssessmentSettings(QWidget* parent) : QWidget(parent), m_grid(new VeskGrid(this))
{
    m_grid->setObjectName(QStringLiteral("FgSet"));
    m_grid->setCols(2);
    m_grid->setFixedCols(0);
    m_grid->setRows(int(std::size(Rows)) + 1);
    m_grid->setFixedRows(1);
    m_grid->setColWidth(0, 435);
    m_grid->setColWidth(1, 5265);
    m_grid->setColDataType(0, GridDataType::Boolean);
    m_grid->setTextMatrix(0, 1, QStringLiteral("Assessment Settings"));
    for (int i = 0; i < int(std::size(Rows)); ++i) {
        m_grid->setTextMatrix(i + 1, 1, QString::fromLatin1(Rows[i].caption));
        m_grid->setChecked(i + 1, 0, Rows[i].ticked);
        m_grid->setCell(GridCellProp::DataType, i + 1, 1, int(GridDataType::Text));
    }
    // Hidden rather than dropped, so that the options after it keep rows 4 to 6.
    m_grid->setRowHidden(Unused, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    connect(m_grid, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) { *cancel = col != 0; });
    // Only the ticks take keys: Tab goes down them, and a caption is never the current cell (a
    // click on one makes its tick current).
    m_grid->setTabColumn(0, [](int) { return true; }, [](int, int col) { return col == 0; });
    connect(m_grid, &VeskGrid::beforeRowColChange, this, [this](int oldRow, int, int newRow, int newCol, bool* cancel) {
        if (newCol == 0)
            return;
        *cancel = true;
        // The refused move becomes a move to the tick of the new row, which the early return for
        // column 0 lets through. Moves within a row or onto the heading are just refused.
        if (newRow != oldRow && newRow >= m_grid->fixedRows())
            m_grid->setCurrentCell(newRow, 0);
    });
    connect(m_grid, &VeskGrid::clicked, this, [this] { Q_EMIT clicked(); });
    connect(m_grid, &VeskGrid::afterEdit, this, [this] { Q_EMIT clicked(); });
}

bool AssessmentSettings::isTicked(Option option) const
{
    return m_grid->isChecked(option, 0);
}

void AssessmentSettings::setTicked(Option option, bool ticked)
{
    m_grid->setChecked(option, 0, ticked);
}

} // namespace vesk
