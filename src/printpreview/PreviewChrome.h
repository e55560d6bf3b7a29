#pragma once

#include "printpreview/PreviewBars.h"

#include <QPrinter>
#include <functional>

class QDialog;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace vesk {

namespace report {
class ReportViewer;
}
class CommandBars;
class CommandControl;
class PreviewZoom;
class RibbonWidget;
class StatusBar;

// What both preview windows are built of: the ribbon above, the client area (a row of
// controls over the pages) and the status bar with the zoom panes below; and the commands
// both carry out on the viewer in front.
class PreviewChrome
{
public:
    using CurrentViewer = std::function<report::ReportViewer*()>;

    PreviewChrome(QDialog& window, PreviewRibbonKind kind, CurrentViewer viewer);

    CommandBars* bars() const { return m_bars; }
    PreviewZoom* zoom() const { return m_zoom; }
    QWidget* client() const { return m_client; }
    QHBoxLayout* controls() const { return m_controls; }
    QVBoxLayout* pages() const { return m_pages; }

    // Print, Print Setup, Export To PDF, Export to, Photo Attach, the zoom box and the page
    // moves, each step logged when it fails; false for any other command.
    bool execute(int id, CommandControl* control);
    // The ribbon's control of the id, or null.
    CommandControl* control(int id) const;
    // The report shown (its transaction number, 0 for none), which names an export.
    void setTransactionno(std::function<qint32()> of) { m_transactionno = std::move(of); }

private:
    QString exportName(const report::ReportViewer& viewer) const;

    QDialog& m_window;
    CurrentViewer m_viewer;
    std::function<qint32()> m_transactionno;
    CommandBars* m_bars;
    RibbonWidget* m_ribbon;
    StatusBar* m_statusBar;
    PreviewZoom* m_zoom;
    QWidget* m_client;
    QHBoxLayout* m_controls;
    QVBoxLayout* m_pages;
    QPrinter m_printer;
};

} // namespace vesk
