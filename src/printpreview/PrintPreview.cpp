#include "printpreview/PrintPreview.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "common/PrintState.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportViewer.h"
#include "printing/FormatList.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/UnavailableLayout.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PreviewActions.h"
#include "printpreview/PreviewBars.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PreviewZoom.h"
#include "printpreview/ZoomRules.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace PreviewCmd;

PrintPreview::PrintPreview(QWidget* parent)
    : QDialog(parent)
    , m_bars(new CommandBars(this))
    , m_statusBar(new StatusBar(this))
    , m_viewer(new report::ReportViewer(this))
    , m_list(new QComboBox(this))
    , m_listLabel(new QLabel(QStringLiteral("Select Report Format :"), this))
    , m_default(new QPushButton(QStringLiteral("Set &Default Print Format"), this))
{
    setWindowTitle(QStringLiteral("Print Preview"));
    connect(m_bars, &CommandBars::executed, this, [this](CommandControl* c) { execute(c->id(), c); });
    Create_PreviewRibbon(*m_bars, PreviewRibbonKind::Shared);
    Load_PreviewIcons(*m_bars, PreviewRibbonKind::Shared);
    m_ribbon = new RibbonWidget(m_bars, this);
    m_bars->setStatusBar(m_statusBar);
    m_zoom = new PreviewZoom(*m_statusBar, [this] { return m_viewer; }, this);
    m_list->setObjectName(QStringLiteral("CmbRptFormat"));
    m_list->setMinimumWidth(200);
    connect(m_list, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            formatChosen();
    });
    connect(m_default, &QPushButton::clicked, this, [this] { setDefault(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ribbon);
    auto* picClient = new QWidget(this);
    picClient->setObjectName(QStringLiteral("picClient"));
    auto* client = new QVBoxLayout(picClient);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_listLabel);
    controls->addWidget(m_list);
    controls->addWidget(m_default);
    controls->addStretch(1);
    client->addLayout(controls);
    client->addWidget(m_viewer, 1);
    layout->addWidget(picClient, 1);
    layout->addWidget(m_statusBar);
    resize(1000, 760);
}

PrintPreview::~PrintPreview() = default;

PrintPreview& PrintPreview::instance()
{
    static PrintPreview* window = new PrintPreview;
    return *window;
}

void PrintPreview::showFor(report::Report* prepared, qint32 transactionno, const QString& family, int formateNo,
                           QWidget* parent)
{
    PrintPreview& window = instance();
    PreviewReport = prepared;
    window.Cur_TrnNo = transactionno;
    window.IsMultiReport = !family.isEmpty();
    if (parent)
        window.setParent(parent, window.windowFlags());
    if (!family.isEmpty())
        FillFormatList(*window.CmbRptFormat(), family);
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
    return exec();
}

void PrintPreview::Form_Load()
{
    m_loaded = true;
    m_loading = true;
    m_heading = Cur_TrnNo != 0 ? PreviewHeadingStore::read(Cur_TrnNo) : PreviewHeading{};
    setWindowTitle(m_heading.found ? QStringLiteral("Print Preview ") + m_heading.reporttext : QStringLiteral("Print Preview"));
    LOCAL_TMP_POLICYID = m_heading.policyCode;
    m_list->setVisible(IsMultiReport);
    m_listLabel->setVisible(IsMultiReport);
    m_default->setEnabled(m_heading.found);
    if (PreviewReport && m_heading.found)
        ApplyReportFonts(*PreviewReport, LOCAL_TMP_POLICYID);
    m_viewer->setReportSource(PreviewReport);
    m_viewer->viewReport();
    m_viewer->zoom(100);
    if (CommandControl* box = m_bars->ribbonBar()->find(ZoomBox))
        box->setText(QStringLiteral("100%"));
    if (CommandControl* box = m_bars->ribbonBar()->find(PhotoAttach))
        box->setChecked(false);
    PhotoAttachOn = false;
    m_loading = false;
    QApplication::restoreOverrideCursor();
}

void PrintPreview::formatChosen()
{
    const QString name = LayoutChoice::sharedLayout(m_list->currentText());
    if (name.isEmpty())
        return;
    runGuarded(QStringLiteral("Print Formatwise Report Error"), this, QStringLiteral(":-"), [&] {
        report::Report& chosen = layoutOrUnavailable(name);
        if (!isUnavailableLayout(chosen)) {
            SetReportLocation(chosen);
            if (m_heading.found)
                ApplyReportFonts(chosen, LOCAL_TMP_POLICYID);
            chosen.discardSavedData();
            chosen.setRecordSelectionFormula(LayoutChoice::reportSelection(Cur_TrnNo));
            chosen.readRecords();
        }
        m_viewer->setReportSource(&chosen);
        m_viewer->viewReport();
        PreviewReport = &chosen;
    });
}

void PrintPreview::setDefault()
{
    if (FormateNo != 1 && FormateNo != 3)
        return;
    const auto field = FormateNo == 1 ? PreviewHeadingStore::DefaultField::ReportFormat1
                                      : PreviewHeadingStore::DefaultField::BillFormat;
    runGuarded(QStringLiteral("Print Formatwise Report Error"), this, QStringLiteral(":-"),
               [&] { PreviewHeadingStore::writeDefault(LOCAL_TMP_POLICYID, field, m_list->currentIndex()); });
}

void PrintPreview::execute(int id, CommandControl* control)
{
    const auto step = [](auto&& run) { runLogged(lcReport(), QStringLiteral("PrintPreview command"), run); };
    switch (id) {
    case Print:
        step([&] { PreviewActions::printReport(*m_viewer, m_printer, this); });
        break;
    case PrintSetup:
        step([&] { PreviewActions::pageSetup(*m_viewer, m_printer, this); });
        break;
    case ExportPdf:
        step([&] { PreviewActions::exportToPdf(*m_viewer, this); });
        break;
    case ExportTo:
        step([&] { m_viewer->exportReport(); });
        break;
    case PhotoAttach:
        step([&] {
            CommandControl* box = control ? control : m_bars->ribbonBar()->find(PhotoAttach);
            PreviewActions::togglePhotoAttach(*box, *m_viewer);
        });
        break;
    case ZoomBox:
        step([&] {
            CommandControl* box = control ? control : m_bars->ribbonBar()->find(ZoomBox);
            m_zoom->zoomViewer(ZoomRules::leadingZoom(box->text()));
        });
        break;
    case FirstPage:
        step([&] { m_viewer->showFirstPage(); });
        break;
    case PreviousPage:
        step([&] { m_viewer->showPreviousPage(); });
        break;
    case NextPage:
        step([&] { m_viewer->showNextPage(); });
        break;
    case LastPage:
        step([&] { m_viewer->showLastPage(); });
        break;
    case Close:
        reject();
        break;
    default:
        break;
    }
}

void PrintPreview::done(int result)
{
    IsMultiReport = false;
    m_loaded = false;
    QDialog::done(result);
}

} // namespace vesk
