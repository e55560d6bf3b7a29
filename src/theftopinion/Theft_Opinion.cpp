/*
 * Assembles the four-page window and takes a report from opening to editing. The first show runs
 * Form_Load, which either proposes numbers for a new report or reads the one named by open_id into
 * the heading, texts, grid, bill and photographs. The pages do not know one another: they ask the
 * window through callbacks for the transaction number, the new-report state and the grid's values,
 * so m_transactionno and m_isNewReport must be right before a page is told to load. While m_busy
 * is set, the date handler here ignores changes to the grid.
 */
#include "theftopinion/Theft_Opinion.h"

#include "printing/behaviours/OpinionNote.h"

#include "claimreport/DerivedFields.h"
#include "claimreport/DisplayLookups.h"
#include "claimreport/MdiActivation.h"
#include "claimreport/ParticularsHooks.h"
#include "claimreport/ParticularsLoad.h"
#include "claimreport/ReportFields.h"
#include "claimreport/ReportHeading.h"
#include "claimreport/ReportHeadingLine.h"
#include "claimreport/SavedReportHeader.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeBillProfile.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "printing/behaviours/OpinionNote.h"
#include "printpreview/PrintPreview.h"
#include "textservices/RichField.h"
#include "theftopinion/OpinionPage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace vesk {

namespace {

const QString NewCaption = QStringLiteral("Theft OPinion Report");
const QString EditCaption = QStringLiteral(" Theft OPinion in Edit Mode");

} // namespace

Theft_Opinion::Theft_Opinion(QWidget* parent) : ReportWindow(parent)
{
    setObjectName(QStringLiteral("Theft_Opinion"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_tabs->setDocumentMode(true);
    m_opinion = new OpinionPage(m_tabs);
    // The pages must be added in the order of the Page enum, since tab indexes are compared with
    // its values when printing, choosing help and activating. A page put in between needs its
    // place in the enum as well.
    m_tabs->addTab(m_opinion, QStringLiteral("&Theft opinion"));
    m_tabs->addTab(buildContinuePage(), QStringLiteral("&Continue"));
    m_feeBill = new FeeBillPage(FeeBillProfile::theftOpinion(), m_tabs);
    m_tabs->addTab(m_feeBill, m_feeBill->profile().tabCaption);
    m_photoTab = new PhotoTab(PhotoTabVariant::theftOpinion(), m_tabs);
    m_tabs->addTab(m_photoTab, m_photoTab->variant().tabCaption);

    // The grid is read when the opinion page asks, not here, so the paragraph picks up whatever
    // the particulars hold at that time.
    m_opinion->setHost({[this] { return m_isNewReport; },
                        [this] {
                            return MarketValueParagraph::fromRows([this](int row) { return gridRowText(row); });
                        }});
    // The insurer and office keys are likewise fetched from the grid on demand, so the bill
    // follows a change of insurer without being told.
    m_feeBill->setHost({[this] { return m_transactionno; }, [this] { return m_isNewReport; },
                        [this] {
                            return std::pair{wholeOfText(m_fg->keyOf(ReportField::Companycode)),
                                             wholeOfText(m_fg->keyOf(ReportField::Branchautocode))};
                        },
                        [] { return false; }});
    m_photoTab->setHost({[this] { return m_transactionno; }, [this] { return m_isNewReport; },
                         [] { return PhotoFolderPrefixes::theftOpinion(); },
                         [](report::Report& sheet, qint32 transactionno) {
                             PrintPreview::showFor(&sheet, transactionno, QString(), 0);
                         }});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs);
    resize(1100, 700);

    // Connected after the pages are in place, because adding the first tab already emits
    // currentChanged, and the handler would then run on a half-built window.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { C1Tab1_Click(page); });
    });
    // The busy flag is passed as a function, so its current value is seen at each call rather than
    // the one at construction.
    new ParticularsHooks(*m_fg, this, [this] { return m_busy; });
    // Dates filled in by a load are not the user's edits, so nothing is derived from them while
    // the window is busy.
    connect(m_fg, &ParticularsGrid::dateEdited, this, [this](int row) {
        if (!m_busy)
            runLogged(lcUi(), QStringLiteral("After_DateEdit"), [&] { DerivedFields::After_DateEdit(*m_fg, row, false); });
    });
}

// Creates m_heading, m_fg and m_description along with the page, so it must run before the
// constructor connects to the grid.
QWidget* Theft_Opinion::buildContinuePage()
{
    auto* page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("ContinuePage"));
    m_heading = new ReportHeadingLine(page);
    m_heading->setCaptions(QStringLiteral("Ref No."), QStringLiteral("Date"));
    m_heading->reportno()->installEventFilter(this);
    m_fg = new ParticularsGrid(ParticularsPolicy::theftOpinion(), page);
    m_fg->setObjectName(QStringLiteral("fg"));
    m_fg->setTableOfTag([this](const QString& tag) { return m_records.tableOf(tag); });
    m_fg->grid()->installEventFilter(this);
    m_description = makeRichField(page, QStringLiteral("Description"), [] {
        RtfFieldOptions options;
        options.clearOnFocusOut = true;
        return options;
    }());
    m_description->setEnteredAtEnd(true); // the proposed opinion is written on
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_heading);
    layout->addWidget(m_fg, 3);
    layout->addWidget(m_description, 1);
    return page;
}

std::optional<int> Theft_Opinion::helpTopic(int page)
{
    switch (page) {
    case OpinionTab: return 6;
    case ContinueTab: return 71;
    case FeeBillTab: return 2;
    default: return std::nullopt;
    }
}

QString Theft_Opinion::defaultDescription()
{
    return opinionNoteLines().join(u'\n');
}

// Form_Activate is attached only once the first load has run, since it reads the heading's text
// and may move the focus into the grid.
void Theft_Opinion::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    if (loadOnFirstShow([this] { Form_Load(); }))
        MdiActivation::attach(this, [this] { Form_Activate(); });
}

// The order matters: the heading code is set before Init_Report builds the number's prefix from
// it, the default description goes in before Load_Report can replace it with the stored one, and
// the caption comes last because loading clears m_isNewReport.
void Theft_Opinion::Form_Load()
{
    setBusy(true);
    m_headingCode = CurPolicyCode;
    ReportTypeNo = ReportTypeNumber;
    // The particulars first: the opinion's paragraph is made from them when it is entered.
    m_tabs->setCurrentIndex(ContinueTab);
    Init_Report();
    m_description->setPlainText(defaultDescription());
    m_feeBill->Init_BillGrids();
    if (open_id > 0)
        Load_Report();
    Set_Caption();
    setBusy(false);
}

// Builds the grid in both cases but proposes numbers only for a new report. With an open_id above
// zero it stops early, leaving the number and the records to Load_Report; zero or less means a new
// report.
void Theft_Opinion::Init_Report()
{
    m_fg->build({});
    m_isNewReport = true;
    if (open_id > 0)
        return;
    const ReportHeading::NewReportNumbers numbers =
        ReportHeading::propose(Kind, ReportHeading::reportNoPrefix(m_headingCode), QDate::currentDate());
    m_heading->showNumbers(numbers.reportDate, QString::number(numbers.reportNo), numbers.reportText);
    m_transactionno = numbers.transactionno;
    m_proposedReportNo = numbers.reportNo;
    m_proposedReportText = numbers.reportText;
    Open_Report();
}

// Uses the number held at the time of the call. The save is given this method as well, so it can
// open the records again after the number has changed.
void Theft_Opinion::Open_Report()
{
    m_records.openAll(m_transactionno);
}

void Theft_Opinion::Load_Report()
{
    m_transactionno = open_id;
    Open_Report();
    const SavedReportHeader header = SavedReportHeader::read(m_records.main(), QDate::currentDate());
    m_heading->showNumbers(header.reportDate, header.reportNo, header.reportText);
    const Recordset& theft = *m_records.byTag(QStringLiteral("Tho"));
    // A report may lack its theft row. Every stored text is then empty, the amount shows 0 and the
    // model key is 0, instead of a read from an empty record set.
    const bool hasTheftRow = theft.recordCount() > 0;
    auto stored = [&](const QString& field) { return hasTheftRow ? theft.text(field) : QString(); };
    m_description->setTextRtf(stored(QStringLiteral("Description")));
    m_opinion->Remark()->setTextRtf(stored(QStringLiteral("Remark")));
    m_opinion->Enclose()->setTextRtf(stored(QStringLiteral("Enclose")));
    m_opinion->AboutOpinion()->setTextRtf(stored(QStringLiteral("AboutOpinion")));
    const QString amount = stored(QStringLiteral("AssessedRs"));
    m_opinion->rstxt()->setText(amount.isEmpty() ? QStringLiteral("0") : amount);
    // Cleared before the bill and the photographs are loaded, because both ask for this state
    // through their callbacks and would otherwise take the report for a new one.
    m_isNewReport = false;
    ParticularsLoad::Load_ParticularsGrid(*m_fg, m_records);
    m_feeBill->Open_Bill();
    m_feeBill->Init_Bill(m_records.main());
    runLogged(lcUi(), QStringLiteral("The theft opinion's photographs"), [this] { m_photoTab->LoadPhotos(); });
    // The insurer and the vehicle are filled in after the grid has its stored rows, from the
    // header's office key and this model key.
    const qint32 model = hasTheftRow ? theft.value(QStringLiteral("Modlno")).toInt() : 0;
    DisplayLookups::Fill_InsurerAndVehicle(*m_fg, header.officeKey, model);
}

void Theft_Opinion::Set_Caption()
{
    setWindowTitle(m_isNewReport ? NewCaption : EditCaption);
}

// Runs at each activation, so the tooltip follows a report text edited since the last one. With an
// old database neither the tooltip nor the focus is touched. The focus moves only on the
// particulars page, so that returning to another page leaves it alone.
void Theft_Opinion::Form_Activate()
{
    runLogged(lcUi(), QStringLiteral("Activating the theft opinion"), [this] {
        if (IsOldDatabase)
            return;
        SaveTooltipText = QStringLiteral("Save Theft Opinion Report ") + m_heading->reporttext()->text();
        if (SetSaveTooltip)
            SetSaveTooltip(SaveTooltipText);
        if (m_tabs->currentIndex() == ContinueTab)
            m_fg->focusFirstValue();
    });
}

// Also runs when the program changes the page: Form_Load's move from the first tab to the second
// sets the help topic to 71.
void Theft_Opinion::C1Tab1_Click(int page)
{
    if (const std::optional<int> topic = helpTopic(page))
        setProperty("HelpContextID", *topic);
    if (page == FeeBillTab)
        m_feeBill->tabShown();
}

// The window and the grid each keep a busy flag; setting both here keeps them in step.
void Theft_Opinion::setBusy(bool busy)
{
    m_busy = busy;
    m_fg->setBusy(busy);
}

// A grid row without particulars gives a null pointer, which becomes the empty text that
// MarketValueParagraph::fromRows expects.
QString Theft_Opinion::gridRowText(int gridRow) const
{
    const ParticularsRow* row = m_fg->rowAt(gridRow);
    return row ? row->text : QString();
}

bool Theft_Opinion::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* reportno = m_heading->reportno();
    if (watched == reportno && event->type() == QEvent::FocusOut) {
        // A report text taken out entirely falls back to the number.
        if (m_heading->reporttext()->text().trimmed().isEmpty())
            m_heading->reporttext()->setText(reportno->text());
    } else if (watched == m_fg->grid() && event->type() == QEvent::KeyRelease && !m_fg->grid()->isEditing()) {
        // Releasing F2 in the grid shows the number box, and releasing any other key hides it
        // again. Keys released while a cell is being edited belong to the editor and change
        // nothing.
        reportno->setVisible(static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2);
    }
    return ReportWindow::eventFilter(watched, event);
}

} // namespace vesk
