/*
 * Builds the window of a re-inspection report and moves its data between the tabs and the database
 * records. The constructor wires the parts: the pages get callbacks that read the report number
 * and the new-report state when called, so they follow later changes. Loading waits for the first
 * show, where Form_Load proposes numbers for a new report or reads the one in open_id. IsLoading
 * is raised during loading and import, which keeps the focus and edit handlers from acting on
 * values the code itself puts in.
 */
#include "reinspection/ReinspectionReport.h"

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
#include "photos/PhotoTab.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/richtext/RichTextBox.h"
#include "printpreview/PrintPreview.h"
#include "reinspection/FinalReportCopy.h"
#include "reinspection/PartFindingsPage.h"
#include "reinspection/ReportTexts.h"
#include "textservices/RichField.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Help topics of the tabs; the photo tab leaves the topic as it was.
constexpr int TabTopics[] = {67, 68, 69, 2};

// Each caption on two lines but the last.
const char* const TabCaptions[] = {"&Reinspection\nReport", "&Finding of \nReinspection",
                                   "Report Header \nAnd &Conclusion", "Survey \nBi&ll", "Attach &Photo"};

QWidget* namedPage(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

// The params belong to the question marks of zoomSql, so their number must match: one for the
// remark's query, none for the heading's.
RtfFieldOptions textOptions(const QString& zoomSql, const QVariantList& params, const QString& defaId)
{
    RtfFieldOptions options;
    options.zoomSql = zoomSql;
    options.zoomParams = params;
    options.defaId = defaId;
    return options;
}

} // namespace

ReinspectionReport::ReinspectionReport(QWidget* parent) : ReportWindow(parent)
{
    setObjectName(QStringLiteral("reinspectionreport1"));

    m_heading = new ReportHeadingLine(this);
    m_heading->setCaptions(QStringLiteral(" Ref. No."), QStringLiteral(" Date  "));
    m_heading->ReportDate()->setToolTip(QStringLiteral("Report Date"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_tabs->setDocumentMode(true);

    auto* first = namedPage(m_tabs, QStringLiteral("ReportPage"));
    m_fg = new ParticularsGrid(ParticularsPolicy::reinspection(), first);
    m_fg->setObjectName(QStringLiteral("fg"));
    // The grid resolves a tag against the same m_records that the window opens and saves.
    m_fg->setTableOfTag([this](const QString& tag) { return m_records.tableOf(tag); });
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(0, 4, 0, 0);
    firstLayout->addWidget(m_fg);

    m_findings = new PartFindingsPage(m_tabs);
    // The second callback tells whether the report still lacks rows to store under. During a first
    // save it gives true && !true, which is false, so the page may store although IsNewReport is
    // still set.
    m_findings->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport && !m_rowsWritten; }});

    auto* texts = namedPage(m_tabs, QStringLiteral("TextsPage"));
    m_headingText = makeRichField(
        texts, QStringLiteral("reinspectionheading"),
        textOptions(QStringLiteral("SELECT ReinspectionHeading FROM Reinspection"), {},
                    QStringLiteral("reinspectionheading")));
    RtfFieldOptions remark = textOptions(QStringLiteral("SELECT Remark FROM PolicyMaster WHERE Shiftto = ?"), {Kind},
                                         QStringLiteral("RemarkInsp"));
    remark.tabMovesOn = true;
    m_remark = makeRichField(texts, QStringLiteral("Remark"), remark);
    // The event filter is what fills these two boxes with their stock text when they get the
    // focus.
    for (RichTextBox* box : {m_headingText, m_remark}) {
        box->installEventFilter(this);
        box->setEnteredAtEnd(true);
    }
    auto* textsLayout = new QVBoxLayout(texts);
    textsLayout->addWidget(new QLabel(QStringLiteral("Reinspection Heading"), texts));
    textsLayout->addWidget(m_headingText, 2);
    textsLayout->addWidget(new QLabel(QStringLiteral("Conclusion"), texts));
    textsLayout->addWidget(m_remark, 3);

    m_feeBill = new FeeBillPage(FeeBillProfile::reinspection(), m_tabs);
    m_photoTab = new PhotoTab(PhotoTabVariant::reinspection(), m_tabs);

    // The order must be that of the Tab enum and of TabCaptions: C1Tab1_Click and Print_report
    // compare the tab index with BillTab and PhotoTabIndex.
    const QList<QWidget*> pages{first, m_findings, texts, m_feeBill, m_photoTab};
    for (int tab = 0; tab < TabCount; ++tab)
        m_tabs->addTab(pages[tab], QString::fromLatin1(TabCaptions[tab]));

    // The bill reads the insurer and office keys from the grid at the moment of the call, so it
    // sees a choice that is not saved yet.
    m_feeBill->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport && !m_rowsWritten; },
                        [this] {
                            return std::pair{wholeOfText(m_fg->keyOf(ReportField::Companycode)),
                                             wholeOfText(m_fg->keyOf(ReportField::Branchautocode))};
                        },
                        [] { return false; }});
    // Unlike the findings and bill pages, the photo tab is told IsNewReport alone, so a first save
    // in progress still counts as new for it.
    m_photoTab->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport; },
                         [] { return PhotoFolderPrefixes::reinspection(); },
                         [](report::Report& sheet, qint32 transactionno) {
                             PrintPreview::showFor(&sheet, transactionno, QString(), 0);
                         }});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_heading);
    layout->addWidget(m_tabs, 1);
    // Its design size; a smaller main window fits it into its area.
    resize(1200, 720);

    // Connected after the pages are added: QTabWidget emits currentChanged for its first page,
    // which would otherwise run the tab's work during construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // The work of a tab that fails is shown; the tab stays current.
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { C1Tab1_Click(tab); });
    });
    new ParticularsHooks(*m_fg, this, [this] { return IsLoading; });
    connect(m_fg, &ParticularsGrid::editEnded, this, [this] { gridEditEnded(); });
}

// Form_Load is handed to loadOnFirstShow, so open_id and CurPolicyCode have to be set before the
// first show rather than before construction. Form_Activate is attached when that call answers
// true.
void ReinspectionReport::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    if (loadOnFirstShow([this] { Form_Load(); }))
        MdiActivation::attach(this, [this] { Form_Activate(); });
}

// Watches without consuming: the event goes on to the base class, so the box still gets its focus.
// Focus changes during loading are passed over, or stock text could land in a box that is about to
// receive the stored one.
bool ReinspectionReport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !IsLoading) {
        // A new report passes 0, because its number is only a proposal and must not be used to
        // look up an office.
        if (watched == m_headingText)
            runLogged(lcUi(), QStringLiteral("reinspectionheading"),
                      [this] { ReportTexts::fillHeading(*m_headingText, IsNewReport ? 0 : m_transactionno); });
        else if (watched == m_remark)
            runLogged(lcUi(), QStringLiteral("Remark"), [this] {
                ReportTexts::fillConclusion(*m_remark, m_heading->reporttext()->text(), m_heading->ReportDate()->date());
            });
    }
    return ReportWindow::eventFilter(watched, event);
}

// The grids are built before a saved report is read into them, and the caption follows because
// Load_SavedReport changes IsNewReport.
void ReinspectionReport::Form_Load()
{
    setBusy(true);
    m_tabs->setCurrentIndex(ReportTab);
    IsNewReport = true;
    // Kept in a member because Import_from_Final and the save need the heading again, when the
    // global may hold another code.
    m_headingCode = CurPolicyCode;
    Init_Report();
    m_findings->Init_PartGrid();
    m_feeBill->Init_BillGrids();
    if (open_id > 0)
        Load_SavedReport();
    Set_Caption();
    ReportTypeNo = 2;
    setBusy(false);
}

// Builds the empty particulars grid in either case, but proposes numbers only when open_id is 0 or
// less. The proposal is also kept in members, apart from the heading line, for the job that
// Save_data sets up.
void ReinspectionReport::Init_Report()
{
    m_fg->build({});
    const QString prefix = ReportHeading::reportNoPrefix(m_headingCode);
    if (open_id <= 0) {
        const ReportHeading::NewReportNumbers numbers = ReportHeading::propose(Kind, prefix, QDate::currentDate());
        m_heading->showNumbers(numbers.reportDate, QString::number(numbers.reportNo), numbers.reportText);
        m_transactionno = numbers.transactionno;
        m_proposedReportNo = numbers.reportNo;
        m_proposedReportText = numbers.reportText;
        Open_Report();
    }
    IsNewReport = true;
}

void ReinspectionReport::Open_Report()
{
    m_records.openAll(m_transactionno);
}

// open_id becomes the report's number before Open_Report, which opens the records by that number;
// the header is then read from those records.
void ReinspectionReport::Load_SavedReport()
{
    m_transactionno = open_id;
    Open_Report();
    const SavedReportHeader header = SavedReportHeader::read(m_records.main(), QDate::currentDate());
    m_heading->showNumbers(header.reportDate, header.reportNo, header.reportText);
    m_remark->setTextRtf(header.remark);
    // Cleared before the bill and the findings load, as their callbacks would otherwise tell them
    // that the report has no rows yet.
    IsNewReport = false;
    m_feeBill->Open_Bill();
    m_feeBill->Init_Bill(m_records.main());
    ParticularsLoad::Load_ParticularsGrid(*m_fg, m_records);
    m_findings->Load_PartFindings();
    // The RIN record may be absent or not open. The model is then 0 and the heading box is
    // emptied.
    const Recordset* own = m_records.byTag(QStringLiteral("RIN"));
    const bool hasOwnRow = own && own->isOpen() && own->recordCount() > 0;
    const qint32 model = hasOwnRow ? qint32(leadingNumber(own->text(ReportField::Modlno))) : 0;
    DisplayLookups::Fill_InsurerAndVehicle(*m_fg, header.officeKey, model);
    m_headingText->setTextRtf(hasOwnRow ? own->text(QStringLiteral("ReinspectionHeading")) : QString());
}

// Copies the particulars and parts of the final report into the window, then works out the number
// text again from this report's own number, date and heading prefix.
void ReinspectionReport::Import_from_Final(qint32 transactionno)
{
    if (!IsNewReport || transactionno <= 0)
        return;
    MReinsptrnno = transactionno;
    setBusy(true);
    // The busy state must end on a failure too, or the focus and edit handlers would stay silent
    // afterwards. The exception still reaches the caller.
    try {
        FinalReportCopy::Prefill_FromFinal(*m_fg, MReinsptrnno);
        m_findings->showFindings(PartFindingsStore::fromFinalAssessment(MReinsptrnno));
    } catch (...) {
        setBusy(false);
        throw;
    }
    setBusy(false);
    // The number text of this report, with the prefix of its heading.
    m_heading->reporttext()->setText(ReportHeading::reportText(ReportHeading::reportNoPrefix(m_headingCode),
                                                               int(leadingNumber(m_heading->reportno()->text())),
                                                               m_heading->ReportDate()->date()));
}

void ReinspectionReport::Set_Caption()
{
    setWindowTitle(IsNewReport ? QStringLiteral("Reinspection Report") : QStringLiteral("Reinspection in Edit Mode"));
}

// Sets the shared report type and save tooltip again, since another window may have set them while
// it was active. With IsOldDatabase they stay as they are.
void ReinspectionReport::Form_Activate()
{
    runLogged(lcUi(), QStringLiteral("Activating the re-inspection report"), [this] {
        if (IsOldDatabase)
            return;
        ReportTypeNo = 2;
        SaveTooltipText = QStringLiteral("Save Reinspection Report ") + m_heading->reporttext()->text();
        // The hook can be unset, and calling an empty one would fail, so it is tested first.
        if (SetSaveTooltip)
            SetSaveTooltip(SaveTooltipText);
        if (m_tabs->currentIndex() == ReportTab)
            m_fg->focusFirstValue();
    });
}

void ReinspectionReport::C1Tab1_Click(int tab)
{
    // QTabWidget passes -1 when no page is current, and TabTopics is one shorter than the tabs:
    // tab 1 sets topic 68, while tab 4 fails the test.
    if (tab >= 0 && tab < int(std::size(TabTopics)))
        setProperty("HelpContextID", TabTopics[tab]);
    switch (tab) {
    case BillTab:
        m_feeBill->tabShown();
        break;
    case PhotoTabIndex:
        if (!PhotosLoaded) {
            // A fill that fails is told and the tab goes on with what it holds.
            runGuarded(QStringLiteral("Error oprn photo "), this, [this] { m_photoTab->LoadPhotos(); });
            // Set after a failed fill as well, so the photos are loaded at most once in a window.
            PhotosLoaded = true;
        }
        break;
    default:
        break;
    }
}

void ReinspectionReport::gridEditEnded()
{
    // The bill's addressee follows the insurer's office stored for a saved report.
    if (IsLoading || IsNewReport)
        return;
    runLogged(lcUi(), QStringLiteral("Set_BillTo"), [this] { m_feeBill->Set_BillTo(); });
}

// A plain flag, not a count: one setBusy(false) ends the busy state even if it was raised twice.
// Window and grid are switched together.
void ReinspectionReport::setBusy(bool busy)
{
    IsLoading = busy;
    m_fg->setBusy(busy);
}

} // namespace vesk
