/*
 * Shows six amounts in a fixed grid, one row for each definition in AddLessRows, and stores them
 * through AddLessStore in the two records the host supplies. The constructor lays out the rows and
 * connects the edits; load() fills the amount column from the records. An edit that ends other
 * than by Escape runs Commit_AddLess, which stores all six amounts, writes back those that storing
 * changed, and then hands the edited row's field name and value to the host. The class keeps no
 * copy of the amounts: a save reads them from the cells.
 */
#include "assessment/AddLessGrid.h"

#include "assessment/AddLessRows.h"
#include "assessment/AddLessStore.h"
#include "assessment/AssessmentHost.h"
#include "common/GuardedStep.h"
#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>

namespace vesk {

namespace {
constexpr int SideCol = 0, CaptionCol = 1, AmountCol = 2, FieldCol = 3, TagCol = 4;
}

AddLessGrid::AddLessGrid(AssessmentHost& host, QWidget* parent) : QWidget(parent), m_host(host), m_grid(new VeskGrid(this))
{
    m_grid->setObjectName(QStringLiteral("Fgaddless"));
    m_grid->setCols(5);
    m_grid->setFixedCols(0);
    m_grid->setRows(AddLessRows::Count + 1);
    m_grid->setFixedRows(1);
    const int widths[] = {705, 2595, 1605, 2340, 1140};
    for (int col = 0; col < 5; ++col)
        m_grid->setColWidth(col, widths[col]);
    // Hidden, but not without use: Commit_AddLess reads the field name from its cell to tell the
    // host which line changed.
    m_grid->setColHidden(FieldCol, true);
    m_grid->setColHidden(TagCol, true);
    m_grid->setStretchCol(CaptionCol); // the amounts stay in view in a narrow window
    m_grid->setColDataType(AmountCol, GridDataType::Number);
    checkNumberCells(*m_grid, [](int row, int col) -> std::optional<NumberCell> {
        // The row is tested before definition() is called, because that throws for a row outside 1
        // to 6. Cells without a definition give no NumberCell.
        if (col != AmountCol || row < 1 || row > AddLessRows::Count)
            return std::nullopt;
        const AddLessRows::Definition& d = AddLessRows::definition(row);
        return NumberCell{d.inPolicy ? QStringLiteral("PolicyMaster") : QStringLiteral("FinalSheet2"),
                          d.storedField, d.caption, TypedFigure::AddOrLess};
    });
    m_grid->setTextMatrix(0, CaptionCol, QStringLiteral("Ass. summary Add and Less"));
    m_grid->setTextMatrix(0, AmountCol, QStringLiteral("INR"));
    m_grid->setTextMatrix(0, FieldCol, QStringLiteral("fIELDNAME"));
    m_grid->setTextMatrix(0, TagCol, QStringLiteral("symbil"));
    m_grid->setCaptionsWhole(true);
    for (int row = 1; row <= AddLessRows::Count; ++row) {
        const AddLessRows::Definition& d = AddLessRows::definition(row);
        m_grid->setTextMatrix(row, SideCol, d.side);
        m_grid->setTextMatrix(row, CaptionCol, d.caption);
        m_grid->setTextMatrix(row, FieldCol, d.fieldName);
        m_grid->setTextMatrix(row, TagCol, d.tag);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // However narrow the page, the heading's caption shows whole.
    m_grid->setMinimumWidth(m_grid->wholeWidth());
    // Tab goes down the amounts, the captions beside them taking none; the grid is entered on
    // the first (by Shift+Tab the last).
    m_grid->setTabColumn(AmountCol, [](int) { return true; }, [](int, int col) { return col == AmountCol; });
    connect(m_grid, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) { *cancel = col != AmountCol; });
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            runGuarded(QStringLiteral("Save Record Error"), this, QStringLiteral(":-"), [&] { Commit_AddLess(row); });
    });
}

void AddLessGrid::load()
{
    const std::array<QString, 6> texts = AddLessStore::load(m_host.policyRecord(), m_host.finalPage2Record());
    // Grid rows count from 1 and the array from 0, so row 1 takes texts[0]. An empty text also
    // clears an amount left by the report shown before.
    for (int row = 1; row <= AddLessRows::Count; ++row)
        m_grid->setTextMatrix(row, AmountCol, texts[std::size_t(row - 1)]);
}

AddLessStore::Values AddLessGrid::Save_AddLessSet()
{
    AddLessStore::Values values{};
    for (int r = 1; r <= AddLessRows::Count; ++r)
        values[std::size_t(r - 1)] = leadingNumber(m_grid->textMatrix(r, AmountCol));
    return AddLessStore::save(m_host.policyRecord(), m_host.finalPage2Record(), values);
}

void AddLessGrid::Commit_AddLess(int row)
{
    // On a new report the typed amounts stay in the cells until its first save calls
    // Save_AddLessSet itself. The row test also keeps the index into stored within the array.
    if (m_host.isNewReport() || row < 1 || row > AddLessRows::Count)
        return;
    const AddLessStore::Values stored = Save_AddLessSet();
    // A value its field rounded shows as stored: the totals and the loss basis take that one.
    for (int r = 1; r <= AddLessRows::Count; ++r) {
        const double value = stored[std::size_t(r - 1)];
        // Numbers are compared, not texts, so a typed "10.50" keeps its form when 10.5 was stored.
        // A typed 2.5 in a whole-number row is stored as 2, and the cell then changes to 2.
        if (value != leadingNumber(m_grid->textMatrix(r, AmountCol)))
            m_grid->setTextMatrix(r, AmountCol, doubleText(value));
    }
    m_host.addLessStored(m_grid->textMatrix(row, FieldCol), stored[std::size_t(row - 1)]);
}

} // namespace vesk
