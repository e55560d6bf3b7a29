/*
 * Keeps the bill-check tax set in three places: the tax grid, the stored set and the bill-check
 * rows that carry its rates. An edit of a tax row stores the whole set first and then passes that
 * row's rates to the rows and stored lines of its type; on a report never saved only the rows in
 * memory follow. A click on the box shows or hides the type columns and then runs the caller's
 * sums step. The attached grids are borrowed and may be null, so each use tests them.
 */
#include "assessment/BillCheckTaxes.h"

#include "assessment/AssessmentHost.h"
#include "assessment/RowTax.h"
#include "assessment/TaxStore.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "platform/core/NumberText.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"

#include <QCheckBox>

namespace vesk {

BillCheckTaxes::BillCheckTaxes(AssessmentHost& host, QWidget* parent)
    : TaxGrid(QStringLiteral("Fbctax"), QStringLiteral("AddtaxFbc"), QStringLiteral("id"), QStringLiteral("FBCTaxTrn"), parent), m_host(host)
{
    setObjectName(QStringLiteral("BillCheckTaxes"));
    // An edit ended with Escape changes nothing, so it neither stores nor copies.
    connect(grid(), &VeskGrid::afterEdit, this, [this](int row, int, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            runGuarded(QStringLiteral("VESK ERROR"), window(), [&] { afterEdit(row); });
    });
    // Qt emits clicked for the user's click but not for setChecked, so ticking the box from code
    // does not run the sums.
    connect(box(), &QCheckBox::clicked, this,
            [this] { runGuarded(QStringLiteral("VESK ERROR"), window(), [this] { AddtaxFbc_Click(); }); });
}

void BillCheckTaxes::attachBillcheckGrids(VeskGrid* billCheckGrid, VeskGrid* addNewGrid)
{
    m_billCheckGrid = billCheckGrid;
    m_addNewGrid = addNewGrid;
}

void BillCheckTaxes::Load_FbcTax()
{
    // An empty stored set leaves the grid's present rows standing.
    const QList<TaxRow> stored = TaxStore::billcheckSet(m_host.transactionno());
    if (!stored.isEmpty())
        fill(stored, true);
}

void BillCheckTaxes::loadApplyTax()
{
    tickFromRecord(m_host.finalPage2Record(), QStringLiteral("AddtaxFbc"));
}

void BillCheckTaxes::Save_FbcTax()
{
    if (!m_host.isNewReport())
        Store_FbcTax();
}

void BillCheckTaxes::Store_FbcTax()
{
    const QList<TaxRow> set = rows();
    Transaction transaction;
    const QList<qint64> ids = TaxStore::saveBillcheckSet(m_host.transactionno(), set);
    TaxStore::writeBillcheckFields(m_host.finalPage2Record(), set);
    transaction.commit();
    // The i-th id belongs to the i-th row below the fixed ones, the order in which rows() was
    // read. The keys are written after the commit, so a failure before it leaves them as they
    // were.
    for (int i = 0; i < ids.size(); ++i)
        setRowKey(*grid(), grid()->fixedRows() + i, LastCol, ids.at(i));
}

void BillCheckTaxes::Set_FbcTaxList()
{
    const QList<TaxRow> listed = TaxStore::billcheckListed(m_host.transactionno());
    if (listed.isEmpty())
        return;
    const QString list = RowTax::listOf(listed);
    for (VeskGrid* g : {m_billCheckGrid, m_addNewGrid})
        if (g)
            g->setColComboList(RowTax::billcheckColumns().type, list);
}

// Rates go into the bill-check grid only; the add-new grid shares just the type list and the
// column's visibility.
void BillCheckTaxes::copyToBillcheckRows(int taxRow)
{
    if (m_billCheckGrid)
        RowTax::copyToRows(*m_billCheckGrid, RowTax::billcheckColumns(), grid()->textMatrix(taxRow, TypeCol),
                           rowAt(taxRow));
}

void BillCheckTaxes::Update_BillcheckTax(int taxRow)
{
    copyToBillcheckRows(taxRow);
    TaxStore::updateBillcheckLines(m_host.transactionno(), rowAt(taxRow));
}

void BillCheckTaxes::Set_FbcRowTax(int row)
{
    if (!m_billCheckGrid)
        return;
    const RowTax::Columns cols = RowTax::billcheckColumns();
    const qint32 type = wholeOfText(m_billCheckGrid->textMatrix(row, cols.type));
    // A type without a stored tax leaves the row's present rates in place.
    if (const auto tax = TaxStore::billcheckTax(m_host.transactionno(), type))
        RowTax::writeRates(*m_billCheckGrid, row, cols, *tax);
}

void BillCheckTaxes::showTaxTypeColumns()
{
    const bool ticked = box()->isChecked();
    for (VeskGrid* g : {m_billCheckGrid, m_addNewGrid})
        if (g)
            g->setColHidden(RowTax::billcheckColumns().type, !ticked);
}

void BillCheckTaxes::AddtaxFbc_Click()
{
    showTaxTypeColumns();
    if (billcheckSumsStep)
        billcheckSumsStep();
}

void BillCheckTaxes::afterEdit(int taxRow)
{
    // Fixed rows are headings and hold no tax.
    if (taxRow < grid()->fixedRows())
        return;
    Save_FbcTax();
    // A report never saved: the rows in memory follow, nothing is stored.
    if (m_host.isNewReport())
        copyToBillcheckRows(taxRow);
    else
        Update_BillcheckTax(taxRow);
}

} // namespace vesk
