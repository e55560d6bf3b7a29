/*
 * Keeps the report's tax set in step with the assessment sheet. An edited tax row is saved with
 * the whole set, copied into the sheet rows of its type, written to the stored lines, and only
 * then are the totals filled again. The Addtax box shows or hides the sheet's tax type column and,
 * when ticked, runs the same copying for every tax row after giving untyped lines a type. The host
 * supplies the report number, the final page record and the totals; the sheet's grid belongs to
 * the controller.
 */
#include "assessment/AssessmentTaxes.h"

#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentRules.h"
#include "assessment/RowTax.h"
#include "assessment/TaxStore.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "common/RowWrite.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>

namespace vesk {

namespace {
const QString EditRefused = QStringLiteral("Please Save First Page then Modify tax ");
const QString EditRefusedTitle = QStringLiteral("Vesk ");
} // namespace

AssessmentTaxes::AssessmentTaxes(AssessmentHost& host, AssessmentController& sheet, QWidget* parent)
    : TaxGrid(QStringLiteral("Fgtax"), QStringLiteral("Addtax"), QStringLiteral("Fieldname2"), QStringLiteral("AssTaxTran"), parent)
    , m_host(host)
    , m_sheet(sheet)
{
    setObjectName(QStringLiteral("AssessmentTaxes"));
    connect(grid(), &VeskGrid::beforeEdit, this, [this](int, int, bool* cancel) { beforeEdit(cancel); });
    // An edit left with Escape has changed nothing, so it must not start a save and a
    // recalculation.
    connect(grid(), &VeskGrid::afterEdit, this, [this](int row, int, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            runGuarded(QStringLiteral("VESK ERROR"), window(), [&] { afterEdit(row); });
    });
    connect(box(), &QCheckBox::clicked, this,
            [this] { runGuarded(QStringLiteral("VESK ERROR"), window(), [this] { Addtax_Click(); }); });
}

void AssessmentTaxes::Init_GridTax(const QList<TaxRow>& kinds)
{
    Set_AssTaxList();
    VeskGrid& sheet = *m_sheet.grid();
    // Row 1 is the first line below the heading; a sheet without it has nowhere to put the default
    // type and rates.
    if (sheet.rows() < 2)
        return;
    sheet.setTextMatrix(1, AssessmentCol::TaxType, QStringLiteral("1"));
    if (!kinds.isEmpty())
        RowTax::writeRates(sheet, 1, RowTax::assessmentColumns(), kinds.first());
}

void AssessmentTaxes::Load_AssTax()
{
    const QList<TaxRow> stored = TaxStore::assessmentSet(m_host.transactionno());
    // With no stored set, both the tax grid and the sheet's type list stay as they are.
    if (stored.isEmpty())
        return;
    fill(stored, false);
    Set_AssTaxList();
}

void AssessmentTaxes::loadApplyTax()
{
    const bool ticked = tickFromRecord(m_host.finalPage2Record(), QStringLiteral("Addtax"));
    m_sheet.grid()->setColHidden(AssessmentCol::TaxType, !ticked);
}

void AssessmentTaxes::Save_AssTax()
{
    const QList<TaxRow> set = rows();
    Transaction transaction;
    TaxStore::saveAssessmentSet(m_host.transactionno(), set);
    TaxStore::writeAssessmentFields(m_host.finalPage2Record(), set);
    transaction.commit();
    VeskGrid* sheet = m_sheet.grid();
    // Taken before Set_AssTaxList replaces it, as the undo below needs the old list. The new list
    // is read from the store, so it can only be built after the set has been saved.
    const QString listed = sheet->colComboList(AssessmentCol::TaxType);
    Set_AssTaxList();
    // Not stored after all: the sheet lists what it listed before.
    undoOnRollback(sheet, [sheet, listed] { sheet->setColComboList(AssessmentCol::TaxType, listed); });
}

void AssessmentTaxes::Set_AssTaxList()
{
    m_sheet.grid()->setColComboList(AssessmentCol::TaxType,
                                    RowTax::listOf(TaxStore::assessmentListed(m_host.transactionno())));
}

void AssessmentTaxes::Copy_TaxToRows(int taxRow)
{
    RowTax::copyToRows(*m_sheet.grid(), RowTax::assessmentColumns(), grid()->textMatrix(taxRow, TypeCol), rowAt(taxRow));
}

void AssessmentTaxes::Update_AssessmentTax(int taxRow)
{
    TaxStore::updateAssessmentLines(m_host.transactionno(), rowAt(taxRow));
}

void AssessmentTaxes::giveUntypedLinesTheirType()
{
    namespace Rules = AssessmentRules;
    using namespace AssessmentCol;
    VeskGrid& sheet = *m_sheet.grid();
    // The set is stored first, so that the types given below have tax rows to refer to.
    if (TaxStore::assessmentSet(m_host.transactionno()).isEmpty())
        m_host.saveTaxSet();
    TaxStore::typeUntypedAssessmentLines(m_host.transactionno(), Rules::PartTaxType, Rules::LabourTaxType);
    QList<std::pair<int, QString>> typed;
    for (int row = sheet.fixedRows(); row < sheet.rows(); ++row) {
        const int group = sheet.textMatrix(row, Groupcode).toInt();
        // Rows without a group are passed over. An empty type reads as 0 and counts as untyped: a
        // row of group 1 then gets type 1, and one of group 2 gets type 3. The stored lines were
        // given the same two types just above.
        if (group > 0 && sheet.textMatrix(row, TaxType).toInt() <= 0) {
            typed.append({row, sheet.textMatrix(row, TaxType)});
            sheet.setTextMatrix(row, TaxType, QString::number(Rules::defaultTaxType(group)));
        }
    }
    // Not stored after all: the rows show no type again.
    undoOnRollback(&sheet, [grid = &sheet, typed] {
        // The sheet may have fewer rows by the time this runs, hence the check on each remembered
        // row number.
        for (const auto& [row, text] : typed)
            if (row < grid->rows())
                grid->setTextMatrix(row, TaxType, text);
    });
}

void AssessmentTaxes::beforeEdit(bool* cancel)
{
    if (!m_host.isNewReport())
        return;
    messageBox(EditRefused, EditRefusedTitle, MsgIcon::Information, MsgButtons::OkOnly, window());
    *cancel = true;
}

void AssessmentTaxes::afterEdit(int taxRow)
{
    if (m_host.isNewReport() || taxRow < grid()->fixedRows())
        return;
    // Saving comes first and covers the whole set, while the two steps after it concern only the
    // edited row: one changes the rows on screen, the other those in the database.
    Save_AssTax();
    Copy_TaxToRows(taxRow);
    // The stored lines follow the edited rate before the totals are summed from them.
    Update_AssessmentTax(taxRow);
    m_host.fillTotals();
}

void AssessmentTaxes::Addtax_Click()
{
    const bool ticked = box()->isChecked();
    m_sheet.grid()->setColHidden(AssessmentCol::TaxType, !ticked);
    // The column follows the box in any case, but a new report, or a sheet that is being updated,
    // gets no further: nothing is stored and no totals are filled.
    if (m_host.isNewReport() || m_sheet.isUpdating())
        return;
    {
        // One transaction holds the types, the rates and the tick, so the record cannot say that
        // tax applies while its lines lack it. Unticking stores only the tick; the lines keep
        // their types and rates.
        Transaction transaction;
        if (ticked) {
            // Has to precede the loop, which reaches lines by their type and would pass over
            // untyped ones.
            giveUntypedLinesTheirType();
            // Every tax row, each into the rows of its own type.
            for (int taxRow = grid()->fixedRows(); taxRow < grid()->rows(); ++taxRow) {
                Copy_TaxToRows(taxRow);
                Update_AssessmentTax(taxRow);
            }
        }
        Recordset& page2 = m_host.finalPage2Record();
        updateRow(page2, [&] { page2.setValue(QStringLiteral("Addtax"), ticked); });
        transaction.commit();
    }
    m_host.fillTotals();
}

} // namespace vesk
