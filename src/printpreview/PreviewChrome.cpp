/*
 * Builds the frame of a preview dialog and carries out the commands common to both preview
 * windows. The constructor stacks the ribbon, the client area and the status bar; the window then
 * adds its own controls and pages through the accessors. A command arrives from the window through
 * execute, which asks the callback for the viewer at that moment. A window can therefore change
 * which viewer is in front without telling the chrome.
 */
#include "printpreview/PreviewChrome.h"

#include "common/GuardedStep.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportViewer.h"
#include "printpreview/PreviewActions.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PreviewZoom.h"
#include "printpreview/ZoomRules.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vesk {

using namespace PreviewCmd;

PreviewChrome::PreviewChrome(QDialog& window, PreviewRibbonKind kind, CurrentViewer viewer)
    : m_window(window)
    , m_viewer(std::move(viewer))
    , m_bars(new CommandBars(&window))
    , m_statusBar(new StatusBar(&window))
    , m_client(new QWidget(&window))
{
    Create_PreviewRibbon(*m_bars, kind);
    Load_PreviewIcons(*m_bars, kind);
    m_ribbon = new RibbonWidget(m_bars, &window);
    m_bars->setStatusBar(m_statusBar);
    // PreviewZoom gets its own copy of the callback, so the zoom panes and execute ask the same
    // window for the viewer. The dialog is its parent and deletes it.
    m_zoom = new PreviewZoom(*m_statusBar, m_viewer, &window);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ribbon);
    m_client->setObjectName(QStringLiteral("picClient"));
    m_pages = new QVBoxLayout(m_client);
    m_controls = new QHBoxLayout;
    m_pages->addLayout(m_controls);
    // Stretch 1 gives the pages the height that is left over; the ribbon and the status bar, added
    // without a stretch, keep their own.
    layout->addWidget(m_client, 1);
    layout->addWidget(m_statusBar);
    window.resize(1000, 760);
}

QString PreviewChrome::exportName(const report::ReportViewer& viewer) const
{
    // Before setTransactionno has been called the callback is empty, and calling it would throw; 0
    // stands in for it.
    return PreviewActions::exportName(m_transactionno ? m_transactionno() : 0, viewer);
}

CommandControl* PreviewChrome::control(int id) const
{
    return m_bars->ribbonBar() ? m_bars->ribbonBar()->find(id) : nullptr;
}

// True means that the id belongs here, not that the command succeeded, since a failure ends inside
// the step that ran it. On false the window goes on to its own commands, such as Close.
bool PreviewChrome::execute(int id, CommandControl* given)
{
    const auto step = [](auto&& run) { runLogged(lcReport(), QStringLiteral("preview command"), run); };
    // Throws where there is no viewer, so it must be called inside the lambdas handed to step or
    // runGuarded, as every case does; called outside them the exception would leave execute.
    const auto viewer = [this]() -> report::ReportViewer& {
        report::ReportViewer* shown = m_viewer();
        if (!shown)
            throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        return *shown;
    };
    // The control that was used comes first. With an id alone the ribbon is searched, so
    // PhotoAttach and ZoomBox do not depend on the caller passing a control.
    const auto box = [&]() -> CommandControl& {
        CommandControl* found = given ? given : control(id);
        if (!found)
            throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        return *found;
    };
    switch (id) {
    case Print:
        step([&] { PreviewActions::printReport(viewer(), m_printer, &m_window); });
        return true;
    case PrintSetup:
        step([&] { PreviewActions::pageSetup(viewer(), m_printer, &m_window); });
        return true;
    // A file that could not be written is said; Cancel says nothing.
    case ExportPdf:
        runGuarded(QStringLiteral("Export To PDF"), &m_window,
                   [&] { PreviewActions::exportToPdf(viewer(), exportName(viewer()), &m_window); });
        return true;
    case ExportTo:
        runGuarded(QStringLiteral("Export"), &m_window, [&] { viewer().exportReport(exportName(viewer())); });
        return true;
    case PhotoAttach:
        step([&] { PreviewActions::togglePhotoAttach(box(), viewer()); });
        return true;
    case ZoomBox:
        // The typed or picked text becomes a percentage and goes through PreviewZoom. Without a
        // viewer this does nothing, unlike the page moves, which raise an error to be logged.
        step([&] { m_zoom->zoomViewer(ZoomRules::leadingZoom(box().text())); });
        return true;
    case FirstPage:
        step([&] { viewer().showFirstPage(); });
        return true;
    case PreviousPage:
        step([&] { viewer().showPreviousPage(); });
        return true;
    case NextPage:
        step([&] { viewer().showNextPage(); });
        return true;
    case LastPage:
        step([&] { viewer().showLastPage(); });
        return true;
    default:
        return false;
    }
}

} // namespace vesk
