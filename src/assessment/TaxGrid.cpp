/*
 * Builds the tax grid with its tick box and moves tax kinds between TaxRow values and cell texts.
 * The constructor sets up columns, number checks and key handling; fill then sizes the grid to a
 * list of kinds, while Load_TaxMaster writes over the rows already there. Both go through
 * writeTaxRow, and rowAt and rows parse the same cells back. The cells, with the hidden type and
 * id, are the only copy of the kinds that the widget keeps.
 */
#include "assessment/TaxGrid.h"

#include "common/KeyHandling.h"
#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int DescriptionLength = 50; // FinalSheet2.VatText and OtherTaxText

void writeTaxRow(VeskGrid& g, int row, const TaxRow& kind, bool withId)
{
    g.setTextMatrix(row, TaxGrid::GroupCol, kind.group);
    g.setTextMatrix(row, TaxGrid::HeadingCol, kind.description);
    g.setTextMatrix(row, TaxGrid::Tax1Col, TaxGrid::rateText(kind.tax1));
    g.setTextMatrix(row, TaxGrid::Tax2Col, TaxGrid::rateText(kind.tax2));
    g.setTextMatrix(row, TaxGrid::TypeCol, QString::number(kind.taxType));
    // Without withId the last cell keeps the text it had. An id of 0 is written as an empty cell,
    // which rowAt reads back as 0.
    if (withId)
        g.setTextMatrix(row, TaxGrid::LastCol, kind.id > 0 ? QString::number(kind.id) : QString());
}

} // namespace

TaxGrid::TaxGrid(const QString& gridName, const QString& boxName, const QString& lastHeading, const QString& storedIn,
                 QWidget* parent)
    : QWidget(parent), m_grid(new VeskGrid(this)), m_box(new QCheckBox(QStringLiteral("Apply tax"), this))
{
    m_grid->setObjectName(gridName);
    m_box->setObjectName(boxName);
    VeskGrid& g = *m_grid;
    g.setCols(ColCount);
    g.setRows(TaxRows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const int widths[ColCount] = {1200, 2900, 900, 900, 900, 900};
    const QString headings[ColCount] = {{}, QStringLiteral("Tax Heading"), QStringLiteral("Tax %"), QStringLiteral("Tax2"),
                                        QStringLiteral("Taxtype"), lastHeading};
    for (int col = 0; col < ColCount; ++col) {
        g.setColWidth(col, widths[col]);
        g.setTextMatrix(0, col, headings[col]);
    }
    g.setColDataType(Tax1Col, GridDataType::Number);
    g.setColDataType(Tax2Col, GridDataType::Number);
    // The checker runs long after the constructor has returned; g refers to the grid object
    // itself, so the captured reference lasts as long as the grid. The heading is read at each
    // check, so a changed caption is picked up.
    checkNumberCells(g, [&g, storedIn](int, int col) -> std::optional<NumberCell> {
        if (col != Tax1Col && col != Tax2Col)
            return std::nullopt;
        return NumberCell{storedIn, col == Tax1Col ? QStringLiteral("tax1") : QStringLiteral("tax2"), g.textMatrix(0, col)};
    });
    g.setColHidden(TypeCol, true);
    g.setColHidden(LastCol, true);
    g.setColEditMaxLength(HeadingCol, DescriptionLength);
    // Tab goes from cell to cell along the rows, an edit open or not, and leaves the grid past
    // the last rate (before the first heading); a group caption never holds the keys.
    g.setTabBehavior(GridTabBehavior::CellsThenControls);
    connect(m_grid, &VeskGrid::beforeRowColChange, this, [](int, int, int, int newCol, bool* cancel) {
        if (newCol < HeadingCol)
            *cancel = true;
    });
    g.view()->installEventFilter(this);
    connect(m_grid, &VeskGrid::keyPressEdit, this, [](int, int col, int* keyAscii) {
        if (col == Tax1Col || col == Tax2Col)
            NumericKeyPress(*keyAscii);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_box);
}

// Acts only while no tax row is current, so coming back to a grid that already has a current cell
// leaves that cell alone. The cast to QFocusEvent relies on the event type having been tested
// before it.
bool TaxGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Shift+Tab into the grid lands on its last rate, as Tab lands on its first heading.
    if (watched == m_grid->view() && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason && m_grid->row() < m_grid->fixedRows())
        m_grid->setCurrentCell(m_grid->rows() - 1, Tax2Col);
    return QWidget::eventFilter(watched, event);
}

void TaxGrid::fill(const QList<TaxRow>& kinds, bool withId)
{
    // Going down to the heading row first drops the old tax rows. Otherwise a fill without ids
    // would leave the former ids standing in the hidden last column.
    m_grid->setRows(1);
    m_grid->setRows(int(kinds.size()) + 1);
    for (int i = 0; i < kinds.size(); ++i)
        writeTaxRow(*m_grid, i + 1, kinds.at(i), withId);
}

void TaxGrid::Load_TaxMaster(const QList<TaxRow>& kinds)
{
    // Bounded by both the grid and the list: with 5 tax rows and 3 kinds, rows 1 to 3 are
    // rewritten and rows 4 and 5 keep their contents.
    for (int row = 1; row < m_grid->rows() && row <= kinds.size(); ++row)
        writeTaxRow(*m_grid, row, kinds.at(row - 1), false);
}

bool TaxGrid::tickFromRecord(const Recordset& finalPage2, const QString& field)
{
    const bool ticked = storedTick(finalPage2, field);
    m_box->setChecked(ticked);
    return ticked;
}

bool TaxGrid::storedTick(const Recordset& finalPage2, const QString& field)
{
    // The record position is tested before the field is read, so an open but empty record gives
    // false without touching the field.
    return finalPage2.isOpen() && finalPage2.recordCount() > 0 && !finalPage2.eof() && !finalPage2.bof() &&
           boolFromStored(finalPage2.value(field));
}

QString TaxGrid::rateText(double rate)
{
    return singleText(float(rate));
}

TaxRow TaxGrid::rowAt(int row) const
{
    const VeskGrid& g = *m_grid;
    TaxRow kind;
    kind.taxType = wholeOfText(g.textMatrix(row, TypeCol));
    kind.group = g.textMatrix(row, GroupCol);
    kind.description = g.textMatrix(row, HeadingCol);
    kind.tax1 = leadingNumber(g.textMatrix(row, Tax1Col));
    kind.tax2 = leadingNumber(g.textMatrix(row, Tax2Col));
    // An empty or unreadable id text converts to 0, which stands for a row not stored yet.
    kind.id = g.textMatrix(row, LastCol).trimmed().toLongLong();
    return kind;
}

QList<TaxRow> TaxGrid::rows() const
{
    // Blank rows are kept too, so grid row n is always entry n - 1 and the positions of
    // TaxPosition do not shift.
    QList<TaxRow> list;
    for (int row = m_grid->fixedRows(); row < m_grid->rows(); ++row)
        list.append(rowAt(row));
    return list;
}

} // namespace vesk
