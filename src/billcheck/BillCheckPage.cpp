/*
 * Builds the bill-check tab and connects its parts: edits in the sheet and the taxes run the
 * engine's sums through step functions, while edited add/less values are saved first and then
 * taken into the totals. Loading a saved report fills the lines, add/less values and painting
 * percentages before the sums that read them. The import replaces the stored lines, taxes and
 * add/less values in one transaction and then loads the sheet again from the database. If it
 * fails, the grids are put back from copies taken beforehand.
 */
#include "billcheck/BillCheckPage.h"

#include "assessment/AssessmentHost.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/TaxGrid.h"
#include "billcheck/BillCheckAddLess.h"
#include "billcheck/BillCheckEngine.h"
#include "billcheck/BillCheckSheet.h"
#include "billcheck/BillCheckStore.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "common/DefaultTexts.h"
#include "common/GuardedStep.h"
#include "platform/grid/DatePicker.h"
#include "platform/ui/CompactTabStyle.h"
#include "platform/core/Log.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "textservices/RichField.h"
#include "totals/PaintingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Each id is used twice, by the box's own options and by fillDefaultTexts, so both reach the same
// default text.
const QString DescDefaultId = QStringLiteral("FBCDesc");
const QString RemarkDefaultId = QStringLiteral("fbcremark");

RichTextBox* textBox(QWidget* parent, const QString& name, const QString& defaId)
{
    RtfFieldOptions options;
    options.setsCurrent = false;
    options.defaId = defaId;
    return makeRichField(parent, name, options);
}

QString designDescription()
{
    return QStringLiteral("Dear Sirs,") + QString(304, QLatin1Char(' ')) +
           QStringLiteral(
               "On the basis of assessment given in our survey report, we have scrutinized final repairs / "
               "replacement bill for above vehicle and have pleasure in furnishing herewith our Bill Check "
               "Report");
}

// The cells of a grid, to put back when a step that changed them fails.
struct GridTexts
{
    int rows = 0;
    QString cells;

    static GridTexts of(const VeskGrid& g) { return {g.rows(), g.clip(0, 0, g.rows() - 1, g.cols() - 1)}; }
    void restore(VeskGrid& g) const
    {
        // The row count goes first, so that the copied cells land on as many rows as they were
        // taken from.
        g.setRows(rows);
        g.setClip(0, 0, cells);
    }
};

} // namespace

BillCheckPage::BillCheckPage(AssessmentHost& host, BillCheckTaxes& taxes, BillCheckSource source,
                             QWidget* parent)
    : QWidget(parent), m_host(host), m_taxes(taxes), m_source(std::move(source))
{
    setObjectName(QStringLiteral("BillCheckPage"));
    m_grid = new VeskGrid(this);
    m_search = new QComboBox(this);
    m_deleteRow = new QPushButton(QStringLiteral("Delete &Row"), this);
    m_import = new QPushButton(QStringLiteral("Import Data From Assessment"), this);
    m_import->setObjectName(QStringLiteral("PushButton2"));
    m_date = new DatePicker(this);
    m_date->setObjectName(QStringLiteral("FbcDate"));
    m_date->setAllowsNone(true);
    // Starts without a date; the first import enters today's, and a saved report brings its own.
    m_date->setDate(QDate());
    m_desc = textBox(this, QStringLiteral("FBCDesc"), DescDefaultId);
    m_desc->setFont(QFont(QStringLiteral("Tahoma"), 10));
    m_desc->setPlainText(designDescription());
    // The proposed text must not count as something the user changed.
    m_desc->document()->setModified(false);
    m_desc->setEnteredAtEnd(true); // the proposed description is written on

    m_inner = new QTabWidget(this);
    m_inner->setObjectName(QStringLiteral("C1Tab3"));
    m_summary = new BillCheckSummaryPage(m_inner);
    auto* taxPage = new QWidget(m_inner);
    m_addLess = new BillCheckAddLess(taxPage);
    // The taxes widget is made by the caller and handed over to this page's widget tree. Qt hides
    // a widget when its parent changes, hence the explicit show.
    m_taxes.setParent(taxPage);
    m_taxes.show();
    auto* taxLayout = new QHBoxLayout(taxPage);
    taxLayout->setContentsMargins(4, 4, 4, 4);
    taxLayout->addWidget(&m_taxes, 3);
    taxLayout->addWidget(m_addLess, 2);
    auto* remarkPage = new QWidget(m_inner);
    m_remark = textBox(remarkPage, QStringLiteral("fbcremark"), RemarkDefaultId);
    auto* remarkLayout = new QVBoxLayout(remarkPage);
    remarkLayout->setContentsMargins(4, 4, 4, 4);
    remarkLayout->addWidget(m_remark);
    auto* addPage = new QWidget(m_inner);
    m_addNew = new VeskGrid(addPage);
    m_add = new QPushButton(QStringLiteral("Add To Bill Check"), addPage);
    m_add->setObjectName(QStringLiteral("Cmdadd"));
    auto* addLayout = new QVBoxLayout(addPage);
    addLayout->setContentsMargins(4, 4, 4, 4);
    addLayout->addWidget(m_addNew, 1);
    addLayout->addWidget(m_add, 0, Qt::AlignLeft);
    m_painting = new PaintingPage(PaintSheet::BillCheck, m_inner);
    // The order of the tabs has to match InnerTab, because tabShown selects a page by that enum's
    // value.
    m_inner->addTab(m_summary, QStringLiteral("Summary"));
    m_inner->addTab(taxPage, QStringLiteral("Tax and add/less values"));
    m_inner->addTab(remarkPage, QStringLiteral("Remark"));
    m_inner->addTab(addPage, QStringLiteral("Add New Billcheck item"));
    m_inner->addTab(m_painting, QStringLiteral("Painting Calc."));
    CompactTabStyle::apply(*m_inner);

    // Sheet and engine keep references to the widgets made above, so they come after them. The
    // step functions are set last, as they call the engine.
    m_sheet = new BillCheckSheet(m_host, m_taxes, *m_grid, *m_addNew, *m_search, *m_deleteRow, this);
    m_engine = new BillCheckEngine(m_host, m_taxes, *m_summary, *m_painting, *m_addLess, this);
    m_sheet->sumsStep = [this] { m_engine->Query_BillcheckSums(); };
    m_taxes.billcheckSumsStep = [this] { m_engine->Query_BillcheckSums(); };

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search Item"), this));
    top->addWidget(m_search, 2);
    top->addWidget(m_deleteRow);
    top->addWidget(m_import);
    top->addStretch(1);
    auto* dateCaption = new QLabel(QStringLiteral("Date"), this);
    dateCaption->setBuddy(m_date); // a refused date names it
    top->addWidget(dateCaption);
    top->addWidget(m_date);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_desc, 1);
    bottom->addWidget(m_inner, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_grid, 3);
    layout->addLayout(bottom, 2);

    connect(m_import, &QPushButton::clicked, this,
            [this] { runGuarded(QStringLiteral("VESK ERROR"), window(), [this] { PushButton2_Click(); }); });
    connect(m_add, &QPushButton::clicked, this, [this] {
        runGuarded(QStringLiteral("Save Record Error"), window(), [this] { m_sheet->Cmdadd_Click(); });
    });
    connect(m_addLess, &BillCheckAddLess::valueEdited, this, [this](int row) {
        runGuarded(QStringLiteral("Save Record Error"), window(), [&] { excessEdited(row); });
    });
    // The filter sits on the inner view and not on the grid, as eventFilter compares the watched
    // object with that view.
    m_addNew->view()->installEventFilter(this);
}

// The event is passed on in every case, so the view still handles its own focus.
bool BillCheckPage::eventFilter(QObject* watched, QEvent* event)
{
    // The entry row proposes its serial number each time it gets the focus.
    if (event->type() == QEvent::FocusIn && watched == m_addNew->view() && !m_host.isNewReport())
        runLogged(lcUi(), QStringLiteral("Next_FbcItemSrno"), [this] { m_sheet->Next_FbcItemSrno(); });
    return QWidget::eventFilter(watched, event);
}

void BillCheckPage::Init_BillCheck()
{
    m_sheet->Init_NewItem();
}

void BillCheckPage::Load_SavedBillCheck(const Recordset& finalPage2)
{
    // The order matters: the sums read the signed add/less values and the painting percentages, so
    // both are loaded before them. Passing false keeps the sums from writing painting figures back
    // while a report is only being opened.
    m_sheet->Load_Billcheck();
    m_addLess->load(m_host.policyRecord(), finalPage2);
    m_engine->loadPainting();
    m_engine->Query_BillcheckSums(false);
    m_engine->Calc_FbcExcess();
    setMetalRate(m_host.intDep());
    // Without a record the boxes keep what they show, such as the proposed description.
    if (finalPage2.isOpen() && finalPage2.recordCount() > 0) {
        m_desc->setTextRtf(finalPage2.text(QStringLiteral("FBCDesc")));
        m_remark->setTextRtf(finalPage2.text(QStringLiteral("FbCRemark")));
        const QDate date = dateFromStored(finalPage2.value(QStringLiteral("FbcDate")));
        m_date->setDate(date);
    }
}

void BillCheckPage::tabShown()
{
    m_inner->setCurrentIndex(TaxAndAddLess);
    // Refreshed estimates are computed with the add/less sums of the last full run, so the
    // excesses come second and put the current values into the totals.
    m_engine->refreshEstimates();
    m_engine->Calc_FbcExcess();
}

void BillCheckPage::fillDefaultTexts()
{
    // Only an empty box takes its default (not LoadDefaultIfEmpty's blank one): blanks stay.
    const auto fillIfEmpty = [](RichTextBox* box, const QString& defaId) {
        if (box->text().isEmpty())
            GetSetDefaultText(box, defaId, 0);
    };
    fillIfEmpty(m_desc, DescDefaultId);
    fillIfEmpty(m_remark, RemarkDefaultId);
}

void BillCheckPage::Save_BillCheckTexts(Recordset& finalPage2) const
{
    const QDate date = m_date->date();
    finalPage2.setValue(QStringLiteral("FBCDesc"), m_desc->textRtf());
    finalPage2.setValue(QStringLiteral("FbCRemark"), m_remark->textRtf());
    // Without a date a null value is written, which clears a date stored earlier.
    finalPage2.setValue(QStringLiteral("FbcDate"),
                        date.isValid() ? QVariant(date) : QVariant());
}

void BillCheckPage::setMetalRate(int intDep)
{
    // The engine's sums set the rate on the summary alone; the heading of the sheet's metal column
    // is changed here, so that both name the same rate.
    m_sheet->setMetalHeading(intDep);
    m_summary->setMetalRate(intDep);
}

void BillCheckPage::excessEdited(int row)
{
    // Row 0 holds the headings.
    if (m_host.isNewReport() || row < 1)
        return;
    // Saved before the excesses are worked out, because that step is given the same record and
    // should find the edited value in it.
    m_addLess->Save_FbcAddLess(m_host.finalPage2Record());
    m_engine->Calc_FbcExcess();
}

void BillCheckPage::PushButton2_Click()
{
    if (m_host.isNewReport())
        return;
    const qint32 trn = m_host.transactionno();
    // A source without an addendumShown function counts as the addendum not being shown.
    if (!BillCheckStore::assessmentSheetHasLines(trn, m_source.addendumShown && m_source.addendumShown()))
        return;
    const std::vector<BillCheckLine> lines = BillCheckStore::assessmentLines(trn);
    // Every line is marked deleted: the bill check stays as it is.
    if (lines.empty())
        return;
    m_sheet->setBusy(true);
    // Ends the busy state on every way out: the user's No, an error thrown by the import, or
    // success. While busy, moving through the sheet's rows does not enable its delete button.
    struct Idle
    {
        BillCheckSheet& sheet;
        ~Idle() { sheet.setBusy(false); }
    } idle{*m_sheet};
    // Asked before the import, since there are lines in any case afterwards. It decides two
    // things: whether the user must confirm the replacement, and whether the date is set. A first
    // import enters today's date, a repeated one leaves the date alone.
    const bool hadLines = BillCheckStore::hasLines(trn);
    if (hadLines &&
        messageBox(
            QStringLiteral("Aru sure do you want to re import estimate and delete current billcheck? "),
            QStringLiteral("Confirm"), MsgIcon::None, MsgButtons::YesNo, window(), MsgDefault::Second) == MsgResult::No)
        return;
    importLines(lines);
    if (!hadLines)
        m_date->setDate(QDate::currentDate());
}

void BillCheckPage::importLines(const std::vector<BillCheckLine>& lines)
{
    const qint32 trn = m_host.transactionno();
    VeskGrid& taxGrid = *m_taxes.Fbctax();
    // A rollback restores the database but not the widgets, so the grids and the tick box are
    // copied before anything changes.
    const GridTexts taxes = GridTexts::of(taxGrid);
    const GridTexts addLess = GridTexts::of(*m_addLess->Excessgrid());
    const bool applyTax = m_taxes.AddtaxFbc()->isChecked();
    try {
        Transaction transaction;
        BillCheckStore::deleteLines(trn);
        // Each function of the source may be unset, and the grid functions may return null; the
        // bill check then goes on with its own tick box, tax rows or add/less values.
        if (m_source.applyTax)
            m_taxes.AddtaxFbc()->setChecked(m_source.applyTax());
        if (const VeskGrid* fgtax = m_source.taxGrid ? m_source.taxGrid() : nullptr) {
            taxGrid.setRows(fgtax->rows());
            // Row 0 is left out, so the tax grid keeps its own headings; only the columns from
            // GroupCol to TypeCol are copied.
            for (int row = 1; row < fgtax->rows(); ++row)
                for (int col = TaxGrid::GroupCol; col <= TaxGrid::TypeCol; ++col)
                    taxGrid.setTextMatrix(row, col, fgtax->textMatrix(row, col));
        }
        m_taxes.Store_FbcTax();
        for (int row = 1; row < taxGrid.rows(); ++row)
            m_taxes.Update_BillcheckTax(row);
        for (const BillCheckLine& line : lines)
            BillCheckStore::saveLine(trn, line);
        if (const VeskGrid* fgaddless = m_source.addLessGrid ? m_source.addLessGrid() : nullptr)
            m_addLess->copyFrom(*fgaddless);
        m_addLess->Save_FbcAddLess(m_host.finalPage2Record());
        // Until this line any exception undoes all of it, the deleted lines included, so a report
        // never ends up with half an import.
        transaction.commit();
    } catch (...) {
        // Rolled back: the grids and the record show the stored state again.
        taxes.restore(taxGrid);
        addLess.restore(*m_addLess->Excessgrid());
        m_taxes.AddtaxFbc()->setChecked(applyTax);
        // The add/less save worked on this record, so it may hold values that were rolled back;
        // reading it again drops them.
        runLogged(lcDb(), QStringLiteral("Reading the report again"),
                  [this] { m_host.finalPage2Record().requery(); });
        // Passed on to the guard around the button's click. The date stays as it was, since
        // importLines does not return normally, and Idle ends the busy state on the way.
        throw;
    }
    // Loaded from the database after the commit, so the rows carry the ids the lines were stored
    // under.
    m_sheet->Load_Billcheck();
    m_taxes.Set_FbcTaxList();
    m_taxes.AddtaxFbc_Click();
    m_engine->Calc_FbcExcess();
}

} // namespace vesk
