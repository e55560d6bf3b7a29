#include "assessment/AssessmentController.h"

#include "assessment/AssessmentCells.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentFindList.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentMarks.h"
#include "assessment/AssessmentRules.h"
#include "assessment/LineTotalsCheck.h"
#include "assessment/AssessmentSettings.h"
#include "assessment/RowTax.h"
#include "common/KeyHandling.h"
#include "common/AppState.h"
#include "common/GridProcedures.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/HintLabel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WorkProgress.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/ZOOM1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <optional>
#include <utility>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace vesk {

using namespace AssessmentCol;
namespace Rules = AssessmentRules;

namespace {

constexpr int FirstRowHeight = 400;
constexpr int LoadedRowHeight = 600;
constexpr int HeadingHeight = 300;
constexpr int LoadedHeadingHeight = 400;
constexpr int DescripWidth = 4500;
constexpr int DescripHeight = 1200;
constexpr int DescripTallHeight = 4200;
// Pixels of the group mark at the Under cell's side, and of room around a cell's text.
constexpr int GroupMarkRoom = 10;
constexpr int UnderTextRoom = 8;

} // namespace

AssessmentController::AssessmentController(const AssessmentControls& controls, AssessmentHost& host,
                                           AssessmentSettings& settings, QObject* parent)
    : QObject(parent), m_c(controls), m_host(host), m_settings(settings)
{
    setupGrid();
    VeskGrid* g = m_c.grid;
    connect(g, &VeskGrid::beforeEdit, this, [this](int row, int col, bool* cancel) { beforeEdit(row, col, cancel); });
    connect(g, &VeskGrid::keyPressEdit, this, [this](int row, int col, int* key) { keyPressEdit(row, col, key); });
    connect(g, &VeskGrid::keyDownEdit, this,
            [this](int row, int col, int* key, Qt::KeyboardModifiers) { keyDownEdit(row, col, *key); });
    connect(g, &VeskGrid::changeEdit, this, [this] { changeEdit(); });
    connect(g, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) { afterEdit(row, col, how); });
    connect(g, &VeskGrid::cellEntered, this, [this](int row, int col) { cellEntered(row, col); });
    connect(g, &VeskGrid::beforeRowColChange, this,
            [this](int, int, int, int, bool* cancel) { beforeRowColChange(cancel); });
    connect(g, &VeskGrid::keyUp, this, [this](int key, Qt::KeyboardModifiers) { keyUp(key); });
    connect(g, &VeskGrid::mouseMoved, this, [this](int, int col) { mouseMoved(col); });
    m_gridView = g->view();
    m_gridView->installEventFilter(this);
    if (m_c.descrip) {
        m_c.descrip->hide();
        m_c.descrip->setToolTip(QStringLiteral("Press F2 key to Zoom"));
        RtfFieldOptions options;
        options.zoom = false; // the box's own F2 keeps it open while the zoom editor is shown
        RtfFieldConvention::attach(m_c.descrip, options);
        m_c.descrip->installEventFilter(this);
        m_richTextInit = m_c.descrip->textRtf();
    }
    if (m_c.find) {
        m_c.find->setToolTip(QStringLiteral("Search estimate item"));
        connect(m_c.find, &QComboBox::activated, this, [this](int index) { findChosen(index); });
        m_findEdit = m_c.find->lineEdit();
        if (m_findEdit)
            m_findEdit->installEventFilter(this);
    }
    if (m_c.deleteRow)
        connect(m_c.deleteRow, &QPushButton::clicked, this, [this] { Delete_AssessmentRow(m_c.grid->row()); });
    if (m_c.progress)
        m_c.progress->hide();
    connect(&m_settings, &AssessmentSettings::clicked, this, [this] { applyComboOption(); });
}

void AssessmentController::setupGrid()
{
    VeskGrid& g = *m_c.grid;
    g.setCols(Count);
    g.setFixedCols(0);
    g.setRows(2);
    g.setFixedRows(1);
    for (int col = 0; col < Count; ++col) {
        const AssessmentColumn& c = assessmentColumn(col);
        g.setTextMatrix(0, col, c.heading);
        g.setColWidth(col, c.width);
        g.setColDataType(col, c.type);
        if (!c.format.isEmpty())
            g.setColFormat(col, c.format);
        g.setColHidden(col, c.hidden);
    }
    g.setCaptionsWhole(true);
    g.setAllowUserResizing(true);
    g.setTabBehavior(GridTabBehavior::Cells);
    // A stored line's new amount must leave the report's totals within their fields.
    AssessmentCells::checkNumbers(g, [this](int row, int col, const QVariant& stored) {
        if (m_host.isNewReport() || m_host.transactionno() == 0 || col == SrNo)
            return;
        VeskGrid& grid = *m_c.grid;
        AssessmentLine line = AssessmentCells::readRow(grid, row);
        const double value = stored.toDouble();
        switch (col) {
        case Estimate: line.estimated = value; break;
        case Glass: line.nilDep = value; break;
        case Metal: line.assessedXdep = value; break;
        case Rubber: line.assessed50dep = value; break;
        case Fiber: line.assessed30dep = value; break;
        case Labour: line.labour = value; break;
        default: return;
        }
        LineTotalsCheck::check(m_host.transactionno(), line);
    });
    connect(this, &QObject::destroyed, &g, [&g] { g.setTextCheck({}); });
}

void AssessmentController::readSubGroups()
{
    if (m_subGroupsRead)
        return;
    m_subGroups = AssessmentStore::subGroups();
    m_c.grid->setColComboList(Under, AssessmentStore::subGroupList(m_subGroups));
    fitGroupNames();
    m_subGroupsRead = true;
}

void AssessmentController::fitGroupNames()
{
    VeskGrid& g = *m_c.grid;
    const QFontMetrics metrics(g.view()->font());
    int widest = 0;
    for (const AssessmentStore::SubGroup& group : std::as_const(m_subGroups)) {
        QString name = group.heading;
        widest = std::max(widest, metrics.horizontalAdvance(name.replace(QLatin1Char('|'), QLatin1Char(' '))));
    }
    const int twips = pixelsToTwips(widest + GroupMarkRoom + UnderTextRoom);
    if (twips > assessmentColumn(Under).width)
        g.setColWidth(Under, twips);
}

// ---- the sheet as a whole --------------------------------------------------------------------

void AssessmentController::Init_NewSheet()
{
    VeskGrid& g = *m_c.grid;
    readSubGroups();
    IsUpdating = true;
    g.setRows(1);
    g.setRows(2);
    g.setRowHeight(1, FirstRowHeight);
    g.setRow(1);
    Set_GroupMark(1, 1);
    g.setTextMatrix(1, Under, QStringLiteral("1"));
    Set_RowTax(1);
    g.setTextMatrix(1, SrNo, QStringLiteral("1"));
    IsUpdating = false;
}

void AssessmentController::Init_AssessmentTab()
{
    writeMetalHeading();
    if (m_tabReady)
        return;
    QCoreApplication::processEvents();
    m_partNames = AssessmentStore::partNames();
    m_remarks = AssessmentStore::remarks();
    Restore_SheetCombos();
    m_tabReady = true;
}

void AssessmentController::Open_Assessment()
{
    AssessmentStore::openSheet(m_rsAssessment, m_host.transactionno(), m_addendum);
    m_opened = {m_host.transactionno(), m_addendum, AssessmentStore::writeCount()};
}

void AssessmentController::writeMetalHeading()
{
    m_c.grid->setTextMatrix(0, Metal, Rules::metalHeading(m_host.intDep()));
}

void AssessmentController::Load_AssessmentGrid()
{
    VeskGrid& g = *m_c.grid;
    readSubGroups();
    // The lines come from the row set the rows are stored through, read again when
    // anything was written since it was opened: the sheet, its find list and its saves
    // see the same rows.
    const OpenedSheet now{m_host.transactionno(), m_addendum, AssessmentStore::writeCount()};
    if (!m_rsAssessment.isOpen() || now != m_opened)
        Open_Assessment();
    const std::vector<AssessmentLine> lines = AssessmentStore::sheetLines(m_rsAssessment);
    const bool wasUpdating = IsUpdating;
    IsUpdating = true;
    writeMetalHeading();
    if (lines.empty()) {
        g.setRows(1);
        g.setRows(2);
        g.setRowHeight(0, HeadingHeight);
        if (!m_subGroups.isEmpty()) {
            const AssessmentStore::SubGroup& first = m_subGroups.first();
            g.setTextMatrix(1, Under, QString::number(first.subgroupcode));
            g.setTextMatrix(1, Subgroupcode, QString::number(first.subgroupcode));
            g.setTextMatrix(1, Groupcode, QString::number(first.groupcode));
        }
        g.setTextMatrix(1, SrNo, QStringLiteral("1"));
        for (int col : {int(End23), int(Del), int(KO)})
            g.setTextMatrix(1, col, QStringLiteral("False"));
        g.setRowHeight(1, LoadedRowHeight);
        IsUpdating = wasUpdating;
        return;
    }
    const int count = int(lines.size());
    {
        // The grid shows the rows once they are all written.
        const GridRedrawPause showRowsTogether(g);
        // The lines and the new line below them: a sheet loaded again over as many rows
        // keeps its rows, its scroll bars and its layout.
        g.resetRows(count + 2, LoadedRowHeight);
        g.setRowHeight(0, LoadedHeadingHeight);
        g.setRowHeight(count + 1, AddedRowHeight);
        // The sheet's own bar while the load runs long, none when the sheet has none.
        std::optional<WorkProgress> progress;
        if (m_c.progress)
            progress.emplace(m_c.progress, count);
        for (int i = 1; i <= count; ++i) {
            if (progress)
                progress->step(i);
            const AssessmentLine& line = lines[std::size_t(i - 1)];
            AssessmentCells::writeRow(g, i, line);
            // A fresh row already shows as allowed.
            if (line.delitm)
                AssessmentMarks::Mark_NotAllowedRow(g, i, true);
            Set_GroupMark(line.groupcode, i);
            if (g.textMatrix(i, Description).size() > 4)
                AssessmentMarks::ImageNote(g, i, Particular);
        }
        g.setRow(count);
        Prepare_NewRow();
    }
    const int last = g.rows() - 1;
    g.setTopRow(last);
    g.setCurrentCell(last, Particular);
    Set_AssFindList();
    IsUpdating = wasUpdating;
}

void AssessmentController::setAddendum(bool addendum)
{
    m_addendum = addendum;
    Open_Assessment();
    Load_AssessmentGrid();
    if (addendum)
        m_c.grid->setCol(SrNo);
    Q_EMIT addendumChanged(addendum);
}

void AssessmentController::Set_AssFindList()
{
    if (!m_c.find)
        return;
    runLogged(lcUi(), QStringLiteral("Building the search list of the assessment"), [this] {
        if (m_rsAssessment.recordCount() == 0)
            return;
        m_findFilling = true;
        QStringList texts;
        QList<qint64> keys;
        texts.reserve(m_rsAssessment.recordCount());
        keys.reserve(m_rsAssessment.recordCount());
        const int partLabour = m_rsAssessment.fieldIndex(QStringLiteral("PartLabour"));
        const int auttran = m_rsAssessment.fieldIndex(QStringLiteral("Auttran"));
        for (m_rsAssessment.moveFirst(); !m_rsAssessment.eof(); m_rsAssessment.moveNext()) {
            const QVariant text = m_rsAssessment.value(partLabour);
            texts << (text.isNull() ? QString() : text.toString());
            keys << m_rsAssessment.value(auttran).toLongLong();
        }
        AssessmentFindList::fill(*m_c.find, texts, keys);
        m_c.find->setCurrentIndex(-1);
        m_findFilling = false;
    });
    m_findFilling = false;
}

void AssessmentController::Set_AssFindEntry(qint64 auttran, const QString& shown)
{
    if (!m_c.find)
        return;
    const int index = m_c.find->findData(QVariant(auttran));
    if (index < 0) {
        Set_AssFindList();
        return;
    }
    m_findFilling = true;
    if (m_c.find->itemText(index) != shown)
        m_c.find->setItemText(index, shown);
    m_c.find->setCurrentIndex(-1);
    m_findFilling = false;
}

void AssessmentController::findChosen(int index)
{
    if (m_findFilling || m_host.isNewReport() || index < 0)
        return;
    const qint64 key = m_c.find->itemData(index).toLongLong();
    if (key > 0)
        jumpToRow(key);
}

void AssessmentController::jumpToRow(qint64 auttran)
{
    VeskGrid& g = *m_c.grid;
    const int row = g.findRow(QString::number(auttran), g.fixedRows(), Autotrn);
    if (row < g.fixedRows())
        return;
    g.setTopRow(row);
    g.setCurrentCell(row, Particular);
}

void AssessmentController::applyComboOption()
{
    if (m_settings.isTicked(AssessmentSettings::RemoveCombos))
        Clear_SheetCombos();
    else
        Restore_SheetCombos();
}

void AssessmentController::Restore_SheetCombos()
{
    QStringList remarkTexts;
    for (const AssessmentStore::RemarkFlag& r : m_remarks)
        remarkTexts << r.remark;
    const auto setList = [this](int col, const QStringList& items) {
        QStringList clean;
        for (QString item : items)
            clean << item.replace(QLatin1Char('|'), QLatin1Char(' '));
        const QString list = QStringLiteral("|") + clean.join(QLatin1Char('|'));
        if (list.size() > 6)
            m_c.grid->setColComboList(col, list);
    };
    setList(Particular, m_partNames);
    setList(Remark, remarkTexts);
}

void AssessmentController::Clear_SheetCombos()
{
    m_c.grid->setColComboList(Particular, {});
    m_c.grid->setColComboList(Remark, {});
}

// ---- rows ------------------------------------------------------------------------------------

void AssessmentController::showError(const QString& title, const QString& separator, const VeskError& e)
{
    ErrorSink::shown(title, m_c.grid, separator).report(e);
}

bool AssessmentController::Save_AssessmentRow(int row)
{
    VeskGrid& g = *m_c.grid;
    if (row < 1)
        return false;
    if (m_host.isNewReport()) {
        messageBox(Rules::SaveFirstPage, {}, MsgIcon::None, MsgButtons::OkOnly, g.window());
        return false;
    }
    IsUpdating = true;
    if (m_host.transactionno() == 0) {
        messageBox(Rules::SaveFinalPage, {}, MsgIcon::None, MsgButtons::OkOnly, g.window());
        return false;
    }
    const QString changed = g.textMatrix(row, IsChang);
    g.setTextMatrix(row, IsChang, {});
    AssessmentLine line = AssessmentCells::readRow(g, row);
    if (!line.isStorable())
        return false;
    line.modlno = m_host.model();
    line.addedDum = m_addendum;
    qint64 auttran = 0;
    QVariant storedText;
    const bool stored = runGuarded(ErrorSink::shown(Rules::SaveErrorTitle, g.window(), QStringLiteral(":-")), [&] {
        // The line and what follows it are stored together (inside the commit's transaction
        // when there is one). Rolled back, the row set and its search list read again what the
        // database keeps, and the row is marked changed again.
        Transaction tx;
        undoOnRollback(this, [this, grid = &g, row, changed] {
            if (row < grid->rows())
                grid->setTextMatrix(row, IsChang, changed);
            Open_Assessment();
            Set_AssFindList();
        });
        LineTotalsCheck::check(m_host.transactionno(), line);
        if (!m_rsAssessment.isOpen())
            Open_Assessment();
        auttran = AssessmentStore::saveLine(m_rsAssessment, m_host.transactionno(), line);
        storedText = m_rsAssessment.value(QStringLiteral("PartLabour"));
        m_changedLines.append(auttran);
        Set_GroupMark(line.groupcode, row);
        if (line.auttran == 0) {
            setRowKey(g, row, Autotrn, auttran);
            const int col = g.col();
            if (col >= Particular && !isAssessmentTickColumn(col) && !g.textMatrix(g.row(), Particular).isEmpty())
                addEntryRow();
        }
        m_host.saveHeading();
        Set_AssFindEntry(auttran, storedText.isNull() ? QString() : storedText.toString());
        tx.commit();
    });
    IsUpdating = false;
    if (!stored)
        m_saveFailed = true;
    return stored;
}

void AssessmentController::addEntryRow()
{
    VeskGrid& g = *m_c.grid;
    const int rows = g.rows();
    GridAddRow(g);
    if (g.rows() == rows)
        return;
    Prepare_NewRow();
    undoOnRollback(&g, [grid = &g, rows] {
        if (grid->rows() == rows + 1)
            grid->setRows(rows);
    });
}

void AssessmentController::Set_NextSrno(int row)
{
    VeskGrid& g = *m_c.grid;
    if (row < 1 || !g.textMatrix(row, Autotrn).isEmpty())
        return;
    const qint32 group = AssessmentCells::wholeAt(g, row, Groupcode);
    const qint32 subgroup = AssessmentCells::wholeAt(g, row, Subgroupcode);
    if (group <= 0 || subgroup <= 0)
        return;
    const int serial = Rules::nextSerial(AssessmentStore::highestSerial(m_host.transactionno(), subgroup));
    g.setTextMatrix(row, SrNo, QString::number(serial));
}

namespace {

void writeTax(VeskGrid& g, int row, const TaxRow& tax)
{
    g.setTextMatrix(row, TaxType, QString::number(tax.taxType));
    RowTax::writeRates(g, row, RowTax::assessmentColumns(), tax);
}

} // namespace

void AssessmentController::Set_RowTax(int row)
{
    VeskGrid& g = *m_c.grid;
    const qint32 key = AssessmentCells::wholeAt(g, row, Under);
    if (key == 0)
        return;
    readSubGroups();
    qint32 group = 0;
    for (const AssessmentStore::SubGroup& s : m_subGroups) {
        if (s.subgroupcode == key) {
            group = s.groupcode;
            g.setTextMatrix(row, Groupcode, QString::number(s.groupcode));
            g.setTextMatrix(row, Subgroupcode, QString::number(s.subgroupcode));
            break;
        }
    }
    if (m_host.isNewReport())
        return;
    if (!AssessmentStore::hasTaxSet(m_host.transactionno()))
        m_host.saveTaxSet();
    if (const auto tax = AssessmentStore::reportTax(m_host.transactionno(), Rules::defaultTaxType(group)))
        writeTax(g, row, *tax);
}

void AssessmentController::Set_RowTaxRates(int row)
{
    VeskGrid& g = *m_c.grid;
    const qint32 type = AssessmentCells::wholeAt(g, row, TaxType);
    if (const auto tax = AssessmentStore::reportTax(m_host.transactionno(), type))
        writeTax(g, row, *tax);
}

void AssessmentController::Set_DefaultRowTax(int row)
{
    VeskGrid& g = *m_c.grid;
    if (AssessmentCells::amountAt(g, row, TaxType) > 0 || !AssessmentStore::hasTaxSet(m_host.transactionno()))
        return;
    const int group = AssessmentCells::wholeAt(g, row, Groupcode);
    if (const auto tax = AssessmentStore::reportTax(m_host.transactionno(), Rules::defaultTaxType(group)))
        writeTax(g, row, *tax);
}

void AssessmentController::Delete_AssessmentRow(int row)
{
    VeskGrid& g = *m_c.grid;
    if (row < 1 || row >= g.rows() || g.textMatrix(row, Autotrn).isEmpty())
        return;
    const int group = AssessmentCells::wholeAt(g, row, Groupcode);
    AssessmentMarks::Mark_DeletedRow(g, row, true);
    const MsgResult answer =
        messageBox(Rules::deleteQuestion(group), Rules::DeleteTitle, MsgIcon::Question, MsgButtons::YesNo, g.window(),
                   MsgDefault::Second);
    if (answer != MsgResult::Yes) {
        AssessmentMarks::Mark_DeletedRow(g, row, false);
        return;
    }
    runGuarded(ErrorSink::shown(Rules::DeleteErrorTitle, g.window(), QStringLiteral(" : - ")), [&] {
        if (m_c.descrip)
            m_c.descrip->hide();
        const qint64 auttran = qint64(AssessmentCells::amountAt(g, row, Autotrn));
        AssessmentStore::deleteLine(m_rsAssessment, auttran);
        AssessmentMarks::Mark_DeletedRow(g, row, false);
        if (g.rows() < 3) {
            // The only row stays as an entry row: it is new again under no sub-group.
            for (int col = Particular; col <= Labour; ++col)
                g.setTextMatrix(row, col, {});
            for (int col : {int(Subgroupcode), int(Autotrn)})
                g.setTextMatrix(row, col, {});
            AssessmentMarks::ImageNote(g, row, Particular);
        } else {
            g.removeItem(row);
        }
        m_host.linesChanged({auttran});
        g.setFocus();
    });
}

void AssessmentController::Set_DelFromRemark(const QString& remark, int row)
{
    const QString wanted = remark.trimmed();
    if (wanted.isEmpty() || m_remarks.isEmpty())
        return;
    for (const AssessmentStore::RemarkFlag& r : m_remarks) {
        if (r.remark.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            m_c.grid->setChecked(row, Del, r.delitm);
            AssessmentMarks::Mark_NotAllowedRow(*m_c.grid, row, r.delitm);
            return;
        }
    }
}

void AssessmentController::Save_RowDescription(int row)
{
    VeskGrid& g = *m_c.grid;
    const qint64 auttran = qint64(AssessmentCells::amountAt(g, row, Autotrn));
    if (g.textMatrix(row, Del).isEmpty() || auttran <= 0)
        return;
    AssessmentStore::saveDescription(m_rsAssessment, auttran, g.textMatrix(row, Description));
}

void AssessmentController::Prepare_NewRow()
{
    VeskGrid& g = *m_c.grid;
    const int last = g.rows() - 1;
    const int above = last - 1;
    if (above < g.fixedRows())
        return;
    for (int col : {int(Under), int(Groupcode), int(Subgroupcode), int(TaxType), int(Tax1), int(Tax2)})
        g.setTextMatrix(last, col, g.textMatrix(above, col));
    g.setTextMatrix(last, Qty, QStringLiteral("1"));
    g.setTextMatrix(last, KO, QStringLiteral("False"));
    g.setTextMatrix(last, Del, QStringLiteral("False"));
    Set_GroupMark(AssessmentCells::wholeAt(g, last, Groupcode), last);
    Set_DefaultRowTax(last);
}

void AssessmentController::Set_GroupMark(int groupcode, int row)
{
    AssessmentMarks::Set_GroupMark(*m_c.grid, groupcode, row);
}

// ---- the commit of a cell -------------------------------------------------------------------

bool AssessmentController::Check_GroupMissing(int row)
{
    if (AssessmentCells::amountAt(*m_c.grid, row, Under) != 0)
        return false;
    messageBox(Rules::NoGroup, QCoreApplication::applicationName(), MsgIcon::None, MsgButtons::OkOnly, m_c.grid->window());
    m_c.grid->setCol(Under);
    return true;
}

void AssessmentController::Commit_AssessmentCell(int row)
{
    VeskGrid& g = *m_c.grid;
    IsUpdating = true;
    if (m_variant.groupCheckedFirst && Check_GroupMissing(row)) {
        // The cursor waits in Under for the sub-group.
        LastEditKey = 0;
        IsUpdating = false;
        return;
    }
    switch (m_commitCol) {
    case Under:
        Set_RowTax(row);
        Set_NextSrno(row);
        [[fallthrough]];
    case SrNo:
        if (!g.textMatrix(row, Autotrn).isEmpty())
            Save_AssessmentRow(row);
        break;
    case Particular:
        Save_AssessmentRow(row);
        if (LastEditKey != KeyCode::Return)
            return;
        break;
    case Remark:
        // The quantity comes next on every line, also when it shows the new row's 1.
        Set_DelFromRemark(g.displayText(row, Remark), row);
        if (AssessmentCells::amountAt(g, row, Qty) > 0)
            Save_AssessmentRow(row);
        break;
    case Qty:
        if (m_variant.qtyCopiedToAssessed)
            g.setTextMatrix(row, QtyAss, g.textMatrix(row, Qty));
        Save_AssessmentRow(row);
        break;
    case Estimate:
        Save_AssessmentRow(row);
        m_host.estimateCommitted();
        if (g.isChecked(row, Del)) {
            // A line not allowed takes no assessed amount: on to the next line's particular.
            if (!Advance_OnAmount())
                return;
            break;
        }
        if (LastEditKey == KeyCode::Return) {
            moveTo(row, Rules::columnAfterEstimate(AssessmentCells::wholeAt(g, row, Groupcode)), false);
            Fill_AssessedFromEstimate(row);
            return;
        }
        break;
    case QtyAss:
        if (AssessmentCells::amountAt(g, row, QtyAss) != 0) {
            g.setChecked(row, Del, false);
            AssessmentMarks::Mark_NotAllowedRow(g, row, false);
            Save_AssessmentRow(row);
            break;
        }
        if (!g.isChecked(row, End23) && !g.isChecked(row, KO)) {
            g.setChecked(row, Del, true);
            AssessmentMarks::Mark_NotAllowedRow(g, row, true);
            Save_AssessmentRow(row);
        }
        Advance_Row();
        return;
    case Glass:
    case Metal:
    case Rubber:
    case Fiber:
    case End23:
    case KO:
        Save_AssessmentRow(row);
        Advance_OnAmount();
        break;
    case Labour:
        Save_AssessmentRow(row);
        if (AssessmentCells::amountAt(g, row, Labour) != 0) {
            Advance_OnAmount();
        } else {
            moveTo(row, g.col(), true);
            GridAddRow(g);
            IsUpdating = false;
            moveTo(row + 1, SrNo, false);
            IsUpdating = true;
        }
        break;
    case Del:
        Save_AssessmentRow(row);
        AssessmentMarks::Mark_NotAllowedRow(g, row, g.isChecked(row, Del));
        Advance_OnAmount();
        break;
    case TaxType:
        // The tab gives a row without a type its default first; the full-screen window takes
        // the rates of the type picked.
        if (m_variant.pickedTaxTypeTakesRates)
            Set_RowTaxRates(row);
        else
            RowTax::Set_AssRowTax(g, row, m_host.transactionno());
        Save_AssessmentRow(row);
        Advance_OnAmount();
        break;
    default:
        break;
    }
    tail(row);
}

void AssessmentController::tail(int row)
{
    VeskGrid& g = *m_c.grid;
    if (!m_userMoved && g.col() < g.cols() - 1)
        g.setCol(Rules::columnAfterCommit(g.col()));
    Fill_AssessedFromEstimate(row);
    LastEditKey = 0;
    IsUpdating = false;
}

void AssessmentController::moveTo(int row, int col, bool quiet)
{
    const bool was = IsUpdating;
    if (quiet)
        IsUpdating = true;
    m_c.grid->setCurrentCell(row, col);
    IsUpdating = was;
}

bool AssessmentController::Advance_OnAmount()
{
    VeskGrid& g = *m_c.grid;
    IsUpdating = true;
    if (AssessmentCells::amountAt(g, m_commitRow, m_commitCol) <= 0)
        return false;
    moveTo(m_commitRow, g.col(), true);
    GridAddRow(g);
    IsUpdating = false;
    moveTo(m_commitRow + 1, SrNo, false);
    IsUpdating = true;
    return true;
}

void AssessmentController::Advance_Row()
{
    VeskGrid& g = *m_c.grid;
    IsUpdating = true;
    if (m_commitRow < g.rows() - 1)
        moveTo(m_commitRow + 1, Particular, true);
}

void AssessmentController::Clear_RowChecks()
{
    const int row = m_c.grid->row();
    for (int col : {int(End23), int(Del), int(KO)})
        m_c.grid->setChecked(row, col, false);
}

void AssessmentController::Fill_AssessedFromEstimate(int row)
{
    VeskGrid& g = *m_c.grid;
    if (!m_settings.isTicked(AssessmentSettings::AutoAccept) || g.row() != row)
        return;
    const int target = Rules::acceptedEstimateColumn(AssessmentCells::wholeAt(g, row, Groupcode), g.col());
    if (target < 0 || !Is_RowUnassessed(row) || g.isChecked(row, Del))
        return;
    g.setTextMatrix(row, target, g.textMatrix(row, Estimate));
}

bool AssessmentController::Is_RowUnassessed(int row) const
{
    const VeskGrid& g = *m_c.grid;
    return Rules::isUnassessed(g.isChecked(row, Del), g.isChecked(row, KO), AssessmentCells::amountAt(g, row, Metal),
                               AssessmentCells::amountAt(g, row, Rubber), AssessmentCells::amountAt(g, row, Fiber),
                               AssessmentCells::amountAt(g, row, Labour));
}

// ---- the description box --------------------------------------------------------------------

void AssessmentController::Show_DescriptionBox()
{
    if (!m_c.descrip)
        return;
    VeskGrid& g = *m_c.grid;
    DescripRow = g.row();
    RichTextBox& box = *m_c.descrip;
    box.setPlainText(g.textMatrix(DescripRow, Description));
    const QRect cell = g.cellRect(DescripRow, g.col());
    const int left = twipsToPixels(g.colWidth(Under) + g.colWidth(SrNo));
    int top = cell.top() + cell.height();
    int height = twipsToPixels(DescripHeight);
    if (top + height > g.height()) {
        top = cell.top() - height;
        height = twipsToPixels(DescripTallHeight);
    }
    box.setGeometry(left, top, twipsToPixels(DescripWidth), height);
    box.show();
    box.raise();
}

void AssessmentController::Show_ParticularHint()
{
    if (m_c.mesg)
        m_c.mesg->setText(Rules::HintDescription);
    if (!m_c.descrip)
        return;
    if (!m_c.grid->textMatrix(m_c.grid->row(), Description).trimmed().isEmpty())
        Show_DescriptionBox();
    if (m_settings.isTicked(AssessmentSettings::ShowDescription) && !m_c.descrip->isVisible())
        Show_DescriptionBox();
}

void AssessmentController::Descrip_LostFocus()
{
    if (!m_c.descrip || DescripZoomOpen || !m_c.descrip->isVisible())
        return;
    VeskGrid& g = *m_c.grid;
    if (DescripRow < g.fixedRows() || DescripRow >= g.rows())
        return;
    g.setTextMatrix(DescripRow, Description, m_c.descrip->toPlainText());
    m_c.descrip->setTextRtf(m_richTextInit);
    m_c.descrip->hide();
    AssessmentMarks::ImageNote(g, DescripRow, Particular);
    runGuarded(ErrorSink::shown(Rules::SaveErrorTitle, g.window(), QStringLiteral(":-")),
               [&] { Save_RowDescription(DescripRow); });
    GridNextCol(g);
}

// ---- grid events ------------------------------------------------------------------------------

void AssessmentController::beforeEdit(int, int, bool* cancel)
{
    if (!m_host.isNewReport())
        return;
    messageBox(Rules::EditRefused, Rules::EditRefusedTitle, MsgIcon::Information, MsgButtons::OkOnly, m_c.grid->window());
    *cancel = true;
}

void AssessmentController::keyPressEdit(int, int col, int* keyAscii)
{
    // Amount cells take digits, a sign, the point and control keys.
    if (col >= 0 && col < Count && assessmentColumn(col).type == GridDataType::Number) {
        NumericKeyAscii(*keyAscii);
        if (*keyAscii == 0)
            return;
    }
    if (*keyAscii == KeyCode::Tab) {
        // Tab ends the edit as Enter does; the sheet makes its own move.
        LastEditKey = KeyCode::Return;
        *keyAscii = 0;
        QTimer::singleShot(0, m_c.grid, [grid = m_c.grid] { grid->finishEditing(); });
        return;
    }
    LastEditKey = *keyAscii;
}

void AssessmentController::keyDownEdit(int, int col, int keyCode)
{
    if (keyCode == KeyCode::F3 && col == Particular && m_c.descrip) {
        Show_DescriptionBox();
        m_c.descrip->setFocus();
    }
}

void AssessmentController::changeEdit()
{
    VeskGrid& g = *m_c.grid;
    g.setChecked(g.row(), IsChang, true);
    if (m_c.cellValue && (g.col() == Particular || g.col() == Remark))
        m_c.cellValue->setText(g.editText());
    IsUpdating = false;
}

void AssessmentController::afterEdit(int row, int col, GridEditEnd how)
{
    if (how == GridEditEnd::Escape)
        return;
    m_commitRow = row;
    m_commitCol = col;
    m_userMoved = m_c.grid->row() != row || m_c.grid->col() != col;
    if (how == GridEditEnd::Toggle && isAssessmentTickColumn(col)) {
        tickClicked(row, col);
        return;
    }
    if (!IsUpdating)
        storeThenTotal([&] { Commit_AssessmentCell(row); });
    IsUpdating = false;
}

void AssessmentController::storeThenTotal(const std::function<void()>& store)
{
    VeskGrid& g = *m_c.grid;
    const int row = g.row();
    const int col = g.col();
    m_saveFailed = false;
    m_changedLines.clear();
    // One write transaction: the lines stored, the totals that follow them and the report's
    // figures they change are stored together or not at all. Committed as typing is, without
    // waiting for the disk's sync (Transaction::Sync).
    const bool done = runGuarded(QStringLiteral("VESK ERROR"), g.window(), [&] {
        Transaction tx(Transaction::Sync::Unsynced);
        store();
        if (m_saveFailed)
            return false; // the save showed its error; the transaction rolls back
        m_host.linesChanged(std::exchange(m_changedLines, {}));
        tx.commit();
        return true;
    });
    m_changedLines.clear();
    if (!done && row < g.rows())
        moveTo(row, col, true);
}

void AssessmentController::tickClicked(int row, int col)
{
    storeThenTotal([&] {
        Save_AssessmentRow(row);
        if (col == Del)
            AssessmentMarks::Mark_NotAllowedRow(*m_c.grid, row, m_c.grid->isChecked(row, Del));
        Advance_OnAmount();
    });
    IsUpdating = false;
}

void AssessmentController::cellEntered(int row, int col)
{
    if (m_c.deleteRow)
        m_c.deleteRow->setEnabled(true);
    if (IsUpdating)
        return;
    VeskGrid& g = *m_c.grid;
    if (m_c.mesg)
        m_c.mesg->clear();
    if (m_c.cellValue)
        m_c.cellValue->clear();
    if (col == Particular && m_c.descrip && m_c.descrip->toPlainText().trimmed().isEmpty())
        m_c.descrip->setTextRtf(m_richTextInit);
    const int last = g.rows() - 1;
    if (col <= Particular && row == last)
        g.setTopRow(last);
    if (m_c.cellValue)
        m_c.cellValue->setText(col == Under ? g.displayText(row, col) : g.textMatrix(row, col));
    if (g.textMatrix(row, Autotrn).isEmpty())
        Clear_RowChecks();
    if (m_c.descrip && m_c.descrip->isVisible())
        m_c.descrip->hide();
    if (row == last)
        runLogged(lcUi(), QStringLiteral("The serial number of a new assessment row"), [&] { Set_NextSrno(row); });
    if (m_c.mesg)
        m_c.mesg->setText(Rules::columnHint(col));
    if (col == Particular)
        Show_ParticularHint();
}

void AssessmentController::beforeRowColChange(bool* cancel)
{
    if (IsUpdating || !m_c.descrip || !m_c.descrip->isVisible() || m_c.descrip->hasFocus())
        return;
    *cancel = true;
    m_c.descrip->hide();
}

void AssessmentController::keyUp(int keyCode)
{
    VeskGrid& g = *m_c.grid;
    const int row = g.row();
    const int col = g.col();
    if (keyCode == KeyCode::F3) {
        // The description and the copied estimate are edits of the line: a new report
        // refuses them as it refuses the editor.
        bool refused = false;
        beforeEdit(row, col, &refused);
        if (refused)
            return;
    }
    if (keyCode == KeyCode::F3 && col == Particular && m_c.descrip) {
        Show_DescriptionBox();
        m_c.descrip->setFocus();
    } else if (keyCode == KeyCode::F3 && col >= Glass && col <= Labour && row >= g.fixedRows()) {
        g.setTextMatrix(row, col, g.textMatrix(row, Estimate));
        storeThenTotal([&] { Save_AssessmentRow(row); });
    } else if (keyCode == KeyCode::Delete) {
        Delete_AssessmentRow(row);
    }
}

void AssessmentController::mouseMoved(int col)
{
    if (!m_variant.columnTips || col < 0 || col >= Count)
        return;
    const QString& tip = assessmentColumn(col).toolTip;
    if (!tip.isEmpty())
        m_c.grid->setToolTipText(tip);
}

bool AssessmentController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_gridView) {
        if (event->type() == QEvent::FocusIn)
            IsUpdating = false;
    } else if (m_c.descrip && watched == m_c.descrip) {
        // Once its destruction has begun, the box is no rich-text box any more.
        if (!qobject_cast<RichTextBox*>(watched))
            return false;
        if (event->type() == QEvent::FocusOut)
            Descrip_LostFocus();
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            DescripZoomOpen = true;
            CurRichText = m_c.descrip;
            openZoomEditor(m_c.descrip->window());
            m_c.descrip->show();
            DescripZoomOpen = false;
            return true;
        }
    } else if (m_findEdit && watched == m_findEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_c.grid->view()->setFocus();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
