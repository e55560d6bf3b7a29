/*
 * Builds the investigation report's window and fills it with either a new report's proposed
 * numbers or a saved report's rows. The constructor creates the tabs and connects them; the
 * records are opened later, when the first show runs Form_Load. That step prepares the window as a
 * new report and, when open_id is positive, lets Load_Report fill it from the stored rows. The fee
 * bill and photo tabs reach the report through callbacks that read m_transactionno and IsNewReport
 * at the time of the call. IsLoading keeps the addressee from being refreshed by grid edits during
 * the load.
 */
#include "investigation/Investigation.h"

#include "claimreport/DisplayLookups.h"
#include "claimreport/HeadingChooser.h"
#include "claimreport/MdiActivation.h"
#include "claimreport/ParticularsHooks.h"
#include "claimreport/ParticularsLoad.h"
#include "claimreport/ReportHeading.h"
#include "claimreport/ReportHeadingLine.h"
#include "claimreport/SavedReportHeader.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeBillProfile.h"
#include "particulars/ParticularsGrid.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/richtext/RichTextBox.h"
#include "printpreview/PrintPreview.h"
#include "textservices/RichField.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The order must match the Tab enum and the pages array in the constructor, since captions are
// taken by index. An ampersand marks the letter that selects the tab with Alt.
const QStringList& tabCaptions()
{
    static const QStringList captions =
        QStringLiteral("&Investigation Report|&Details|Survey Fee Bi&ll|Attach &Photo").split(u'|');
    return captions;
}

// The help topic of each tab; the photo tab keeps the one it finds.
constexpr int TabHelpTopics[] = {134, 73, 2};

RtfFieldOptions historyOf(const QString& sql)
{
    RtfFieldOptions options;
    options.zoomSql = sql;
    return options;
}

QWidget* namedPage(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace

Investigation::Investigation(QWidget* parent) : ReportWindow(parent)
{
    setObjectName(QStringLiteral("Investigation"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_tabs->setDocumentMode(true);

    QWidget* textPage = namedPage(m_tabs, QStringLiteral("ReportTextPage"));
    m_reportText = makeRichField(textPage, QStringLiteral("RichTextBox3"),
                                 historyOf(QStringLiteral("SELECT PolicyMaster.Remark FROM PolicyMaster")));
    // The filter keeps a copy of the text on focus, which Escape puts back.
    m_reportText->installEventFilter(this);
    auto* textLayout = new QVBoxLayout(textPage);
    textLayout->addWidget(new QLabel(QStringLiteral("Details"), textPage));
    textLayout->addWidget(m_reportText, 1);

    QWidget* details = namedPage(m_tabs, QStringLiteral("DetailsPage"));
    m_heading = new ReportHeadingLine(details);
    m_heading->setCaptions(QStringLiteral(" Ref. No."), QStringLiteral(" Date"));
    m_heading->ReportDate()->setToolTip(QStringLiteral("Report Date"));
    // Watched so that leaving the number box can fill an empty report text.
    m_heading->reportno()->installEventFilter(this);
    m_headingList = new HeadingChooser(HeadingChooser::Shown::SaveRs, details);
    auto* headingLabel = new QLabel(QStringLiteral("Select Heading"), details);
    headingLabel->setBuddy(m_headingList);
    m_heading->addTrailing(headingLabel);
    m_heading->addTrailing(m_headingList);
    m_fg = new ParticularsGrid(ParticularsPolicy::investigation(), details);
    m_fg->setObjectName(QStringLiteral("fg"));
    m_fg->setTableOfTag([this](const QString& tag) { return m_records.tableOf(tag); });
    m_description = makeRichField(details, QStringLiteral("RichTextBox2"),
                                  historyOf(QStringLiteral("SELECT Invistigation.Description FROM Invistigation")));
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(m_heading);
    detailsLayout->addWidget(m_fg, 3);
    detailsLayout->addWidget(new QLabel(QStringLiteral("Description"), details));
    detailsLayout->addWidget(m_description, 1);

    m_feeBill = new FeeBillPage(FeeBillProfile::investigation(), m_tabs);
    m_photoTab = new PhotoTab(PhotoTabVariant::investigation(), m_tabs);
    // Pages are added in Tab order; C1Tab1_Click and the print compare the tab index with that
    // enum, so a page moved here must move there and in the captions too.
    QWidget* pages[] = {textPage, details, m_feeBill, m_photoTab};
    for (int tab = 0; tab < int(std::size(pages)); ++tab)
        m_tabs->addTab(pages[tab], tabCaptions().at(tab));

    // The callbacks capture the window, not values, so the bill sees the current transaction
    // number even after a proposal is replaced. A new report counts as stored for the bill once
    // m_rowsWritten is set, although IsNewReport is still true then. The third callback reads the
    // insurer and office keys from the particulars grid.
    m_feeBill->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport && !m_rowsWritten; },
                        [this] {
                            return std::pair{wholeOfText(m_fg->keyOf(QStringLiteral("Companycode"))),
                                             wholeOfText(m_fg->keyOf(QStringLiteral("Branchautocode")))};
                        },
                        [] { return false; }});
    // Unlike the bill, the photo tab is told the plain IsNewReport, without regard to
    // m_rowsWritten.
    m_photoTab->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport; },
                         [] { return PhotoFolderPrefixes::investigation(); },
                         [](report::Report& sheet, qint32 transactionno) {
                             PrintPreview::showFor(&sheet, transactionno, QString(), 0);
                         }});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs, 1);
    resize(1100, 700);

    // Connected after the pages are added, so the first page becoming current during construction
    // does not run C1Tab1_Click.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { C1Tab1_Click(tab); });
    });
    new ParticularsHooks(*m_fg, this, [this] { return IsLoading; });
    // The addressee follows the report's insurer and office.
    connect(m_fg, &ParticularsGrid::editEnded, this, [this] {
        if (!IsLoading)
            runLogged(lcUi(), QStringLiteral("Set_BillTo"), [this] { m_feeBill->Set_BillTo(); });
    });
}

// Form_Activate is attached only after loadOnFirstShow has returned true, so a later show does not
// attach it a second time.
void Investigation::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    if (loadOnFirstShow([this] { Form_Load(); }))
        MdiActivation::attach(this, [this] { Form_Activate(); });
}

// The order matters: HeadingCode is set before Init_Report, which derives the number prefix from
// it; the default heading is set before Load_Report, which may replace it with the saved one; the
// caption comes last, because Load_Report decides whether the report is new.
void Investigation::Form_Load()
{
    HeadingCode = CurPolicyCode;
    ReportTypeNo = ReportTypeNumber;
    m_tabs->setCurrentIndex(ReportTextTab);
    setBusy(true);
    IsNewReport = true;
    m_headingList->Fill_HeadingList(KindCode);
    Init_Report();
    m_headingList->Set_DefaultHeading();
    m_feeBill->Init_BillGrids();
    if (open_id > 0)
        Load_Report();
    setBusy(false);
    Set_Caption();
}

// For a new report this proposes the numbers, shows them and opens the records under the proposed
// transaction number. For a saved one it only builds the grid, and IsNewReport stays true until
// Load_Report clears it.
void Investigation::Init_Report()
{
    m_fg->build({});
    const QString prefix = ReportHeading::reportNoPrefix(HeadingCode);
    if (open_id <= 0) {
        const ReportHeading::NewReportNumbers numbers = ReportHeading::propose(KindCode, prefix, QDate::currentDate());
        m_heading->showNumbers(numbers.reportDate, QString::number(numbers.reportNo), numbers.reportText);
        m_transactionno = numbers.transactionno;
        // The proposal is kept apart from the boxes, whose contents can change afterwards.
        m_proposedReportNo = numbers.reportNo;
        m_proposedReportText = numbers.reportText;
        Open_Report();
    }
    IsNewReport = true;
}

// m_transactionno must be set before this call, as it selects the rows to open.
void Investigation::Open_Report()
{
    m_records.openAll(m_transactionno);
}

// Fills the window from the rows of open_id. The records are opened first, since the header,
// description, particulars and bill are all read from them or by their number.
void Investigation::Load_Report()
{
    m_transactionno = open_id;
    Open_Report();
    const SavedReportHeader header = SavedReportHeader::read(m_records.main(), QDate::currentDate());
    m_heading->showNumbers(header.reportDate, header.reportNo, header.reportText);
    m_reportText->setTextRtf(header.remark);
    // A row without a heading code leaves the default heading chosen in Form_Load.
    if (header.policyCode)
        m_headingList->Show_ReportHeading(*header.policyCode);
    // A report saved without its own row shows an empty description; its next save adds the row.
    const Recordset* own = m_records.byTag(QStringLiteral("INV"));
    m_description->setTextRtf(own && own->recordCount() > 0 ? own->text(QStringLiteral("Description")) : QString());
    ParticularsLoad::Load_ParticularsGrid(*m_fg, m_records);
    // Cleared before the bill and the photographs are loaded, because their host callbacks read
    // this flag and must report a stored report.
    IsNewReport = false;
    m_feeBill->Open_Bill();
    m_feeBill->Init_Bill(m_records.main());
    // Follows the loading of the particulars, because the bill gets the insurer and office keys
    // from that grid.
    m_feeBill->Set_BillTo();
    runLogged(lcUi(), QStringLiteral("The investigation report's photographs"), [this] { m_photoTab->LoadPhotos(); });
    DisplayLookups::Fill_InsurerAndVehicle(*m_fg, header.officeKey, 0);
}

void Investigation::Set_Caption()
{
    setWindowTitle(IsNewReport ? QStringLiteral("Investigation Report") : QStringLiteral("Investigation in Edit Mode"));
}

// ReportTypeNo is set on each activation as well as at load, so it holds this window's type again
// after another window has changed it. The tooltip is rebuilt from the report text as it stands
// now. With an old database nothing is touched.
void Investigation::Form_Activate()
{
    runLogged(lcUi(), QStringLiteral("Activating the investigation report"), [this] {
        if (IsOldDatabase)
            return;
        ReportTypeNo = ReportTypeNumber;
        SaveTooltipText = QStringLiteral("Save Investigation Report ") + m_heading->reporttext()->text();
        if (SetSaveTooltip)
            SetSaveTooltip(SaveTooltipText);
    });
}

// Entering the bill tab recalculates its travel totals. The help topic changes only for the first
// three tabs, since index 3 lies beyond the topic table.
void Investigation::C1Tab1_Click(int tab)
{
    if (tab == FeeBillTab)
        m_feeBill->Calc_TravelTotals();
    // The particulars shown the first time, by a key or a click, take the keys in the first
    // particular, never in the report number above them.
    if (QWidget* focus = QApplication::focusWidget(); tab == DetailsTab && (!focus || isAncestorOf(focus)))
        m_fg->focusFirstValue();
    if (tab >= 0 && tab < int(std::size(TabHelpTopics)))
        setProperty("HelpContextID", TabHelpTopics[tab]);
}

// Sets the window's flag and the grid's together so that both agree. It is a plain switch, not a
// counter: the first call with false ends the busy state, however many calls with true came
// before.
void Investigation::setBusy(bool busy)
{
    IsLoading = busy;
    m_fg->setBusy(busy);
}

// Watches the report text and the number box without consuming anything: each event still goes on
// to the base class. The backup is renewed at each focus-in, so Escape undoes only the changes
// made since the box last took the focus.
bool Investigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_reportText) {
        if (event->type() == QEvent::FocusIn)
            RemarkBackup = m_reportText->textRtf();
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_reportText->setTextRtf(RemarkBackup);
    } else if (watched == m_heading->reportno() && event->type() == QEvent::FocusOut) {
        // Only an empty or blank report text is filled: with the number 57 it becomes "57", while
        // a text already entered is kept.
        if (m_heading->reporttext()->text().trimmed().isEmpty())
            m_heading->reporttext()->setText(m_heading->reportno()->text());
    }
    return ReportWindow::eventFilter(watched, event);
}

} // namespace vesk
