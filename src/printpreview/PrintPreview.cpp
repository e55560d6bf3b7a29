/*
 * Shows one prepared report in a modal window that is created once and reused for each printout.
 * showFor puts the caller's settings into the window, Form_Load reads the heading and hands the
 * report to the viewer, and done marks the window as unloaded so that the next showing loads
 * afresh. The program-wide PreviewReport carries the report in, and follows the layout picked from
 * the list. Settings that the load reads must be in place before anything asks for the list,
 * because that request triggers the load.
 */
#include "printpreview/PrintPreview.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "common/PrintState.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/DropDownStyle.h"
#include "platform/ui/FirstFieldFocus.h"
#include "printing/FormatList.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PreviewChrome.h"
#include "printpreview/PreviewCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vesk {

using namespace PreviewCmd;

PrintPreview::PrintPreview(QWidget* parent)
    : QDialog(parent)
    , m_chrome(std::make_unique<PreviewChrome>(*this, PreviewRibbonKind::Shared, [this] { return m_viewer; }))
    , m_viewer(new report::ReportViewer(m_chrome->client()))
    , m_list(new QComboBox(m_chrome->client()))
    , m_listLabel(new QLabel(QStringLiteral("Select Report Format :"), m_chrome->client()))
    , m_default(new QPushButton(QStringLiteral("Set &Default Print Format"), m_chrome->client()))
{
    setWindowTitle(QStringLiteral("Print Preview"));
    m_chrome->setTransactionno([this] { return Cur_TrnNo; });
    connect(m_chrome->bars(), &CommandBars::executed, this, [this](CommandControl* c) { execute(c->id(), c); });
    m_list->setObjectName(QStringLiteral("CmbRptFormat"));
    m_list->setMinimumWidth(200);
    DropDownStyle::apply(*m_list);
    // Index changes made while Form_Load runs are not taken as a choice by the user.
    connect(m_list, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            formatChosen();
    });
    connect(m_default, &QPushButton::clicked, this, [this] { setDefault(); });
    QHBoxLayout* controls = m_chrome->controls();
    controls->addWidget(m_listLabel);
    controls->addWidget(m_list);
    controls->addWidget(m_default);
    controls->addStretch(1);
    m_chrome->pages()->addWidget(m_viewer, 1);
    FirstFieldFocus::keepsFocus(*m_viewer);
}

PrintPreview::~PrintPreview() = default;

CommandBars* PrintPreview::commandBars() const
{
    return m_chrome->bars();
}

PreviewZoom* PrintPreview::zoom() const
{
    return m_chrome->zoom();
}

PrintPreview& PrintPreview::instance()
{
    // Created on the first call, so a QApplication must exist by then. It is never deleted, so no
    // widget is destroyed after the application object has gone.
    static PrintPreview* window = new PrintPreview;
    return *window;
}

void PrintPreview::showFor(report::Report* prepared, qint32 transactionno, const QString& family, int formateNo)
{
    PrintPreview& window = instance();
    PreviewReport = prepared;
    window.Cur_TrnNo = transactionno;
    // Set before the list is requested below, since Form_Load uses it to show or hide the list and
    // its label.
    window.IsMultiReport = !family.isEmpty();
    // CmbRptFormat runs the load with the prepared report first, and only then is the list filled.
    // By that time m_loading is false again, so a selection made by the filling goes through
    // formatChosen and can replace the report.
    if (!family.isEmpty())
        FillFormatList(*window.CmbRptFormat(), family);
    // May come after the load, because only setDefault reads it.
    window.FormateNo = formateNo;
    window.showModal();
}

QComboBox* PrintPreview::CmbRptFormat()
{
    ensureLoaded();
    return m_list;
}

void PrintPreview::ensureLoaded()
{
    if (!m_loaded)
        Form_Load();
}

int PrintPreview::showModal()
{
    ensureLoaded();
    m_viewer->setFocus(); // the pages, not the ribbon's zoom box
    return exec();
}

void PrintPreview::Form_Load()
{
    // Set before the work starts, so that a request for the list during the load does not start a
    // second one.
    m_loaded = true;
    m_loading = true;
    // Number 0 skips the query and gives an empty heading. The heading id is then 0, the default
    // button is disabled and no heading fonts are applied.
    m_heading = Cur_TrnNo != 0 ? PreviewHeadingStore::read(Cur_TrnNo) : PreviewHeading{};
    setWindowTitle(m_heading.found ? QStringLiteral("Print Preview ") + m_heading.reporttext : QStringLiteral("Print Preview"));
    LOCAL_TMP_POLICYID = m_heading.policyCode;
    m_list->setVisible(IsMultiReport);
    m_listLabel->setVisible(IsMultiReport);
    m_default->setEnabled(m_heading.found);
    if (PreviewReport && m_heading.found)
        ApplyReportFonts(*PreviewReport, LOCAL_TMP_POLICYID);
    // Comes after the fonts, so that the pages are built with them.
    m_viewer->setReportSource(PreviewReport);
    m_viewer->viewReport();
    // The window is reused, so the zoom, the ribbon's zoom box and Photo Attach are put back to
    // their starting state here.
    m_viewer->zoom(100);
    if (CommandControl* box = m_chrome->control(ZoomBox))
        box->setText(QStringLiteral("100%"));
    if (CommandControl* box = m_chrome->control(PhotoAttach))
        box->setChecked(false);
    PhotoAttachOn = false;
    m_loading = false;
    // Takes back one wait cursor that a caller may have set; with none set Qt does nothing.
    QApplication::restoreOverrideCursor();
}

void PrintPreview::formatChosen()
{
    // An entry without a layout leaves the report now shown as it is.
    const QString name = LayoutChoice::sharedLayout(m_list->currentText());
    if (name.isEmpty())
        return;
    runGuarded(QStringLiteral("Print Formatwise Report Error"), this, QStringLiteral(":-"), [&] {
        report::Report& chosen = layoutOrUnavailable(name);
        if (!isUnavailableLayout(chosen)) {
            SetReportLocation(chosen);
            if (m_heading.found)
                ApplyReportFonts(chosen, LOCAL_TMP_POLICYID);
            // Saved records go first, then the selection is set, then the records are read, so
            // that the pages hold this report's data and not what was saved in the layout.
            chosen.discardSavedData();
            chosen.setRecordSelectionFormula(LayoutChoice::reportSelection(Cur_TrnNo));
            chosen.readRecords();
        }
        m_viewer->setReportSource(&chosen);
        m_viewer->viewReport();
        // Assigned last, so an error in an earlier step leaves PreviewReport at the previous
        // layout.
        PreviewReport = &chosen;
    });
}

void PrintPreview::setDefault()
{
    if (FormateNo != 1 && FormateNo != 3)
        return;
    // FormateNo 1 writes ReportFormat1 and 3 writes BillFormat. With FormateNo 3 and the third
    // entry selected, BillFormat becomes 2, as the index counts from 0.
    const auto field = FormateNo == 1 ? PreviewHeadingStore::DefaultField::ReportFormat1
                                      : PreviewHeadingStore::DefaultField::BillFormat;
    runGuarded(QStringLiteral("Print Formatwise Report Error"), this, QStringLiteral(":-"),
               [&] { PreviewHeadingStore::writeDefault(LOCAL_TMP_POLICYID, field, m_list->currentIndex()); });
}

void PrintPreview::execute(int id, CommandControl* control)
{
    // The chrome has the first say; Close is not one of its commands and comes back as false.
    // reject ends in done, so the unloading there also covers this way out.
    if (!m_chrome->execute(id, control) && id == Close)
        reject();
}

void PrintPreview::done(int result)
{
    IsMultiReport = false;
    // The next showModal or CmbRptFormat loads again because of this.
    m_loaded = false;
    QDialog::done(result);
    // The pages go with the window, and the memory they held back to the system: a long
    // register's pages run to hundreds of MB, which the allocator would otherwise keep.
    m_viewer->setReportSource(nullptr);
#ifdef __GLIBC__
    // Comes after the source is dropped, since only memory already freed can be given back. The
    // function exists in glibc alone, hence the condition.
    malloc_trim(0);
#endif
}

} // namespace vesk
