/*
 * Runs the two bill-check grids: the sheet of stored lines and the one-row grid for a new item. An
 * edit in the sheet goes through tax, save and sums in that order, because the sums are taken from
 * the database and not from the cells. A new item is completed with tax and serial number, stored,
 * and then shown by loading the whole sheet again. A row's IdNo cell ties it to its stored line,
 * and a group code of 0 marks a row that is no line. The sums themselves are left to sumsStep,
 * which the owner sets.
 */
#include "billcheck/BillCheckSheet.h"

#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentMarks.h"
#include "assessment/AssessmentStore.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/RowTax.h"
#include "assessment/TaxStore.h"
#include "billcheck/BillCheckCells.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckRules.h"
#include "billcheck/BillCheckStore.h"
#include "common/GuardedStep.h"
#include "platform/core/NumberText.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridView.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

namespace vesk {

using namespace BillCheckColumns;

namespace {

const QColor HeadingBack(220, 230, 245);
constexpr int ItemRowHeight = 350;
const QString SaveError = QStringLiteral("Save Record Error");

} // namespace

BillCheckSheet::BillCheckSheet(AssessmentHost& host, BillCheckTaxes& taxes, VeskGrid& grid, VeskGrid& addNew,
                               QComboBox& search, QPushButton& deleteRow, QObject* parent)
    : QObject(parent), m_host(host), m_taxes(taxes), m_grid(grid), m_addNew(addNew), m_search(search),
      m_deleteRow(deleteRow)
{
    BillCheckCells::setUp(m_grid, false);
    BillCheckCells::setUp(m_addNew, true);
    BillCheckCells::checkNumbers(m_grid);
    BillCheckCells::checkNumbers(m_addNew);
    m_grid.setObjectName(QStringLiteral("BillCheckGrid"));
    m_addNew.setObjectName(QStringLiteral("AddNewGrid"));
    m_grid.setHeadingBackColor(HeadingBack);
    m_search.setObjectName(QStringLiteral("findrowgrid"));
    m_search.setEditable(true);
    m_search.setInsertPolicy(QComboBox::NoInsert);
    m_search.setToolTip(QStringLiteral("Search  billcheck item"));
    m_deleteRow.setObjectName(QStringLiteral("CmdFbcDelRow"));
    m_taxes.attachBillcheckGrids(&m_grid, &m_addNew);

    connect(&m_grid, &VeskGrid::beforeEdit, this, [this](int row, int, bool* cancel) {
        if (m_grid.isHeadingRow(row)) {
            *cancel = true;
        } else if (!isLine(row)) {
            // Lines come from the import and "Add To Bill Check": a row that is none takes no
            // typing, and says so where the key went.
            *cancel = true;
            QToolTip::showText(m_grid.view()->viewport()->mapToGlobal(QPoint(4, 4)), NoLineToTypeInto,
                               m_grid.view());
        }
    });
    connect(&m_grid, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        // Escape gives up the edit, so there is nothing to save or sum.
        if (how != GridEditEnd::Escape)
            runGuarded(SaveError, window(), [&] { afterEdit(row, col, int(how)); });
    });
    connect(&m_grid, &VeskGrid::keyUp, this, [this](int keyCode, Qt::KeyboardModifiers) {
        // While a cell is being edited, Delete belongs to the text in it and must not remove the
        // line.
        if (keyCode == KeyCode::Delete && !m_grid.isEditing())
            runGuarded(QStringLiteral("Delete Record Error"), window(),
                       [this] { Delete_BillcheckRow(m_grid.row()); });
    });
    connect(&m_grid, &VeskGrid::rowColChange, this, [this] {
        // An import loads the rows again and may move the current cell; only moves outside of that
        // enable the button.
        if (!m_busy)
            m_deleteRow.setEnabled(true);
    });
    connect(&m_deleteRow, &QPushButton::clicked, this, [this] {
        runGuarded(QStringLiteral("Delete Record Error"), window(),
                   [this] { Delete_BillcheckRow(m_grid.row()); });
    });
    connect(&m_search, &QComboBox::textActivated, this, [this](const QString& text) { findItem(text); });
    // The list's own signal covers a picked entry; this one covers a typed name. The focus goes to
    // the grid even when no line has that name.
    connect(m_search.lineEdit(), &QLineEdit::returnPressed, this, [this] {
        findItem(m_search.currentText());
        m_grid.setFocus();
    });
    connect(&m_addNew, &VeskGrid::afterEdit, this, [this](int, int col, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            runGuarded(QStringLiteral("VESK ERROR"), window(), [&] { addNewAfterEdit(col); });
    });
}

QWidget* BillCheckSheet::window() const
{
    return m_grid.window();
}

bool BillCheckSheet::isLine(int row) const
{
    // Save_BillcheckRow passes over the same rows, those whose group code is 0.
    return wholeOfText(m_grid.textMatrix(row, Group)) != 0;
}

void BillCheckSheet::sums()
{
    if (sumsStep)
        sumsStep();
}

void BillCheckSheet::Load_Billcheck()
{
    const std::vector<BillCheckLine> lines = BillCheckStore::lines(m_host.transactionno());
    if (lines.empty())
        return;
    {
        GridRedrawPause pause(m_grid);
        // Headings are rows of their own. Taking them out first makes line i belong to row i + 1,
        // so 5 lines need 6 rows with the column headings.
        m_grid.removeHeadings();
        m_grid.setRows(1 + int(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const int row = i + 1;
            // The row may have been styled as something else before this load.
            m_grid.clearCellStyle(row, 0, row, Count - 1);
            BillCheckCells::writeLine(m_grid, row, lines[std::size_t(i)]);
            showNote(row);
            m_grid.setRowHeight(row, ItemRowHeight);
        }
        // Grouping comes after the rows are filled, since heading rows shift the numbers of the
        // lines below them.
        m_grid.groupRuns(SubGroup, HeadingBack);
        m_grid.autoSizeColumns();
    }
    m_grid.setTopRow(1);
    Fill_BillcheckSearchList();
}

void BillCheckSheet::showNote(int row)
{
    // The bill-check grids keep the description in the assessment grid's column 17.
    if (rtfToPlainText(m_grid.textMatrix(row, Description)).trimmed().isEmpty())
        m_grid.setCell(GridCellProp::Picture, row, Particular, QPixmap());
    else
        AssessmentMarks::ImageNote(m_grid, row, Particular);
}

void BillCheckSheet::Fill_BillcheckSearchList()
{
    QStringList names;
    for (const BillCheckLine& l : BillCheckStore::lines(m_host.transactionno()))
        names << l.partLabour;
    // Clearing the box also empties its edit field, and adding items to an empty box selects the
    // first. So the typed text is kept aside, the selection is dropped and the text is put back.
    const QString typed = m_search.currentText();
    m_search.clear();
    m_search.addItems(names);
    m_search.setCurrentIndex(-1);
    m_search.setEditText(typed);
}

void BillCheckSheet::findItem(const QString& text)
{
    // The name has to match exactly, upper and lower case included. Among lines of the same name
    // the first one is found; without a match the current cell stays.
    for (int row = m_grid.fixedRows(); row < m_grid.rows(); ++row) {
        if (m_grid.isHeadingRow(row) || m_grid.textMatrix(row, Particular) != text)
            continue;
        m_grid.setTopRow(row);
        m_grid.setCurrentCell(row, Particular);
        m_grid.setFocus();
        return;
    }
}

void BillCheckSheet::afterEdit(int row, int col, int how)
{
    if (m_host.isNewReport())
        return;
    // A new tax type has to bring its rates into the row before the save, or the line would be
    // stored with the rates of the old type.
    if (col == TaxType)
        m_taxes.Set_FbcRowTax(row);
    Save_BillcheckRow(row);
    // After the save, as the sums read the stored lines.
    sums();
    if (GridEditEnd(how) == GridEditEnd::Enter)
        Next_BillcheckCell(row, col);
}

void BillCheckSheet::Save_BillcheckRow(int row)
{
    if (row < m_grid.fixedRows() || row >= m_grid.rows() || m_grid.isHeadingRow(row))
        return;
    const BillCheckLine line = BillCheckCells::lineOf(m_grid, row);
    if (line.groupcode == 0)
        return;
    const qint64 id = BillCheckStore::saveLine(m_host.transactionno(), line);
    // A line not yet stored goes in with id 0; writing the returned id back lets the next save and
    // a delete refer to the same stored line.
    m_grid.setTextMatrix(row, IdNo, QString::number(id));
    showNote(row);
}

void BillCheckSheet::Delete_BillcheckRow(int row)
{
    // A row without an id has nothing stored to delete, so the question is not asked.
    if (row < m_grid.fixedRows() || row >= m_grid.rows() || m_grid.textMatrix(row, IdNo).isEmpty())
        return;
    const int group = wholeOfText(m_grid.textMatrix(row, Group));
    if (messageBox(BillCheckRules::deleteQuestion(group), QStringLiteral("Delete Estimate Row"),
                   MsgIcon::Question, MsgButtons::YesNo, window(), MsgDefault::Second) == MsgResult::No)
        return;
    BillCheckStore::deleteLine(m_host.transactionno(), m_grid.textMatrix(row, IdNo).trimmed().toLongLong());
    // With just the column headings and one row left, the row is emptied and not removed, so the
    // grid keeps a row below its headings.
    if (m_grid.rows() < 3) {
        for (int col : {int(Particular), int(BillNo), int(Qty), int(Glass), int(Metal), int(Rubber),
                        int(Fibre), int(Labour), int(IdNo)})
            m_grid.setTextMatrix(row, col, {});
        m_grid.setChecked(row, Endorsement, false);
    } else {
        m_grid.removeItem(row);
        // A heading left without lines goes with its last line.
        const int heading = row - 1;
        if (heading >= m_grid.fixedRows() && m_grid.isHeadingRow(heading) &&
            (heading + 1 >= m_grid.rows() || m_grid.isHeadingRow(heading + 1)))
            m_grid.removeItem(heading);
    }
    Fill_BillcheckSearchList();
    sums();
}

void BillCheckSheet::Next_BillcheckCell(int row, int col)
{
    // Cells are read by their leading number, so an empty cell counts as 0 when the next cell is
    // chosen.
    const auto value = [this](int r, int c) { return leadingNumber(m_grid.textMatrix(r, c)); };
    const auto heading = [this](int r) { return m_grid.isHeadingRow(r); };
    const BillCheckRules::Cell next = BillCheckRules::nextCell({row, col}, m_grid.rows() - 1, value, heading);
    m_grid.setCurrentCell(next.row, next.col);
}

void BillCheckSheet::setMetalHeading(int intDep)
{
    m_grid.setTextMatrix(0, Metal, BillCheckCells::metalHeading(intDep));
}

void BillCheckSheet::Init_NewItem()
{
    m_addNew.setColComboList(SubGroup, AssessmentStore::subGroupList(AssessmentStore::subGroups()));
    // The four codes agree with each other: tax type 1 is what defaultTaxType gives for group 1.
    for (int col : {int(SubGroup), int(Group), int(SubGroupCode), int(TaxType)})
        m_addNew.setTextMatrix(1, col, QStringLiteral("1"));
    m_addNew.setChecked(1, Endorsement, false);
}

void BillCheckSheet::Next_FbcItemSrno()
{
    const qint32 sub = wholeOfText(m_addNew.textMatrix(1, SubGroupCode));
    // Serials run separately in each sub-group: if 7 is the highest stored there, 8 is proposed.
    m_addNew.setTextMatrix(1, Srno,
                           QString::number(BillCheckStore::highestSerial(m_host.transactionno(), sub) + 1));
}

void BillCheckSheet::Set_FbcNewItemTax()
{
    const qint32 type = wholeOfText(m_addNew.textMatrix(1, TaxType));
    // A type missing from the bill check's taxes leaves the rates in the row as they are.
    if (const auto tax = TaxStore::billcheckTax(m_host.transactionno(), type))
        RowTax::writeRates(m_addNew, 1, RowTax::billcheckColumns(), *tax);
}

void BillCheckSheet::addNewAfterEdit(int col)
{
    if (col == SubGroup) {
        // The sub-group cell holds the code of the picked entry; a code that is not in the list
        // changes none of the cells below.
        const qint32 sub = wholeOfText(m_addNew.textMatrix(1, SubGroup));
        for (const AssessmentStore::SubGroup& g : AssessmentStore::subGroups())
            if (g.subgroupcode == sub) {
                m_addNew.setTextMatrix(1, Group, QString::number(g.groupcode));
                m_addNew.setTextMatrix(1, SubGroupCode, QString::number(g.subgroupcode));
                m_addNew.setTextMatrix(1, TaxType,
                                       QString::number(BillCheckRules::defaultTaxType(g.groupcode)));
                Set_FbcNewItemTax();
            }
        // Comes after the loop because the serial is looked up by the sub-group code just written.
        if (!m_host.isNewReport())
            Next_FbcItemSrno();
    } else if (col == TaxType) {
        Set_FbcNewItemTax();
    }
}

void BillCheckSheet::Cmdadd_Click()
{
    if (m_host.isNewReport())
        return;
    // Signed amounts are added, so 100 in Glass and -100 in Labour make 0 and bring up the
    // message.
    double sum = 0;
    for (int col = FirstAmount; col <= LastAmount; ++col)
        sum += leadingNumber(m_addNew.textMatrix(1, col));
    if (!BillCheckRules::hasAmount(sum)) {
        messageBox(QStringLiteral("Please Enter Assess value "), QStringLiteral("Error Inpur"),
                   MsgIcon::Information, MsgButtons::OkOnly, window());
        return;
    }
    BillCheckLine line = BillCheckCells::lineOf(m_addNew, 1);
    // An id of 0 marks a line not yet stored, so whatever the entry row holds there cannot point
    // to an existing line.
    line.idNo = 0;
    line.description.clear();
    const qint32 trn = m_host.transactionno();
    // A type picked while "Apply tax" shows the column is kept when the bill check's set has
    // it, else the group's type; the rates are the bill check's own (the assessment's when
    // its set lacks the type).
    const bool picked = m_taxes.AddtaxFbc()->isChecked() && line.taxType != UnlistedTaxType &&
                        TaxStore::billcheckTax(trn, line.taxType).has_value();
    if (!picked)
        line.taxType = BillCheckRules::defaultTaxType(line.groupcode);
    std::optional<TaxRow> tax = TaxStore::billcheckTax(trn, line.taxType);
    if (!tax)
        tax = TaxStore::assessmentTax(trn, line.taxType);
    // When neither set has the type, the line keeps the rates and tax description read from the
    // entry row.
    if (tax) {
        line.tax1 = tax->tax1;
        line.tax2 = tax->tax2;
        line.taxDescription = tax->description;
    }
    // A serial the user typed is kept; only an empty or zero one is replaced by the next free
    // number.
    if (line.srno == 0)
        line.srno = BillCheckStore::highestSerial(trn, line.subgroupcode) + 1;
    const qint64 id = BillCheckStore::saveLine(trn, line);
    Load_Billcheck();
    // Loading builds all rows anew, with headings between them, so the new line is found by its id
    // and not by a row number.
    for (int row = m_grid.fixedRows(); row < m_grid.rows(); ++row)
        if (m_grid.textMatrix(row, IdNo) == QString::number(id)) {
            m_grid.setTopRow(row);
            m_grid.setCurrentCell(row, Particular);
        }
    // Sub-group, group and tax type stay, so the next item of the same sub-group can be typed
    // straight away; the serial is proposed again when the entry row gets the focus.
    m_addNew.clearRange(1, Srno, 1, LastAmount);
    sums();
}

} // namespace vesk
