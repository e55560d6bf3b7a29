/*
 * Drives the preview: formats a report into a page store, reads the current page back from it and
 * hands that page to the view. Formatting comes in two stages, a limited pass for the first look
 * and formatRest, which runs the whole report over the same records once more is asked for. Each
 * pass delivers through setPages, which drops what was read from the former pages. The current
 * page index, -1 for none, outlives a pass and is checked against the count before it is used.
 */
#include "platform/reportengine/ReportViewer.h"

#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportPageView.h"
#include "platform/reportengine/RtfExport.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WorkProgress.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vesk::report {

ReportViewer::ReportViewer(QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
    , m_view(new ReportPageView)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the view, which was made without a parent.
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll);
    // The keyboard given to the viewer goes to its pages, which scroll under the keys.
    setFocusProxy(m_scroll);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(Report* report)
{
    m_report = report;
    clearPages();
    m_records.reset();
    m_formatted = false;
    m_page = -1;
    showCurrent();
}

void ReportViewer::clearPages()
{
    m_pages.clear();
    m_shown = RenderedPage{};
    // Without this, page 0 of a new pass would pass for the page 0 already read back, and the old
    // one would stay on show.
    m_shownIndex = -1;
    // With no pages there is no rest to format.
    m_complete = true;
    m_errors.clear();
    m_whole = RenderedReport{};
    m_wholeRead = false;
}

void ReportViewer::setPages(PageStore&& pages, const RenderedReport& pass)
{
    clearPages();
    m_pages = std::move(pages);
    m_complete = pass.complete;
    m_errors = pass.errors;
}

void ReportViewer::format(int pageLimit)
{
    const WorkProgress progress(this, QStringLiteral("Preparing the pages ..."));
    // Cleared before the pass, so that after a failure the next export formats again rather than
    // taking the old pages as current.
    m_formatted = false;
    m_records.reset();
    if (!m_report) {
        clearPages();
        return;
    }
    // A pass that fails leaves the pages shown as they were.
    ReportFormatter formatter(*m_report);
    PageStore pages;
    const RenderedReport pass = formatter.run(pageLimit, pages);
    setPages(std::move(pages), pass);
    // The records are kept only while pages are still to come.
    if (!m_complete)
        m_records = formatter.records();
    m_formatted = true;
}

void ReportViewer::formatRest()
{
    // Callers need not check first: this does nothing when the pages are whole, or when no pass
    // stands for the current report.
    if (!m_formatted || m_complete || !m_report)
        return;
    const WorkProgress progress(this, QStringLiteral("Preparing the pages ..."));
    ReportFormatter formatter(*m_report);
    formatter.useRecords(m_records);
    PageStore pages;
    // A limit of 0 means none. The pass starts from the first page in a new store, which replaces
    // the first pages rather than adding to them.
    const RenderedReport pass = formatter.run(0, pages);
    setPages(std::move(pages), pass);
    m_records.reset();
    // The page number has not changed, so the view is updated without the pageChanged signal.
    updateView();
}

void ReportViewer::formatUnlessShown()
{
    if (!m_formatted)
        format();
    else
        formatRest();
}

void ReportViewer::viewReport()
{
    format(FirstPages);
    m_page = m_pages.pageCount() > 0 ? 0 : -1;
    showCurrent();
}

void ReportViewer::refreshReport()
{
    // The pass has to reach the page on show: index 34 asks for 35 pages, index 4 still for 20. If
    // the report has become shorter, the last page is shown instead.
    format(std::max(FirstPages, m_page + 1));
    if (m_pages.pageCount() == 0)
        m_page = -1;
    else
        m_page = std::clamp(m_page, 0, m_pages.pageCount() - 1);
    showCurrent();
}

int ReportViewer::pageCount()
{
    formatRest();
    return m_pages.pageCount();
}

const PageStore& ReportViewer::pages()
{
    formatRest();
    return m_pages;
}

const RenderedReport& ReportViewer::renderedReport()
{
    formatRest();
    // Read back once and kept until clearPages, so repeated calls between passes cost nothing
    // more.
    if (!m_wholeRead) {
        m_whole = m_pages.whole();
        m_whole.complete = m_complete;
        m_whole.errors = m_errors;
        m_wholeRead = true;
    }
    return m_whole;
}

void ReportViewer::showFirstPage()
{
    showNthPage(1);
}

void ReportViewer::showPreviousPage()
{
    showNthPage(currentPageNumber() - 1);
}

void ReportViewer::showNextPage()
{
    showNthPage(currentPageNumber() + 1);
}

void ReportViewer::showLastPage()
{
    showNthPage(pageCount());
}

void ReportViewer::showNthPage(int pageNumber)
{
    // With 20 pages at hand of 50, asking for page 21 formats the rest, and asking for page 99
    // then lands on page 50. Stepping back from page 1 asks for 0 and stays on 1.
    if (pageNumber > m_pages.pageCount())
        formatRest();
    if (m_pages.pageCount() == 0)
        return;
    m_page = std::clamp(pageNumber, 1, m_pages.pageCount()) - 1;
    showCurrent();
}

int ReportViewer::currentPageNumber() const
{
    return m_page + 1;
}

void ReportViewer::zoom(int percent)
{
    m_zoom = std::clamp(percent, 10, 400);
    showCurrent();
}

void ReportViewer::showCurrent()
{
    updateView();
    Q_EMIT pageChanged(currentPageNumber());
}

void ReportViewer::updateView()
{
    const bool shown = m_page >= 0 && m_page < m_pages.pageCount();
    // Read back only when the page changes; a zoom draws the copy at hand again.
    if (shown && m_shownIndex != m_page) {
        m_shown = m_pages.page(m_page);
        m_shownIndex = m_page;
    }
    // Until a pass has given a page size, a blank sheet of about 8.27 by 11.69 inches stands in.
    m_view->showPage(shown ? &m_shown : nullptr, m_pages.pageSize().isEmpty() ? QSize(11906, 16838) : m_pages.pageSize(),
                     m_zoom);
}

bool ReportViewer::printReport()
{
    if (!m_report)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Formatted after the dialog is accepted, so a cancel costs no pass, and without a limit, so
    // the range can reach any page.
    format();
    const bool range = printer.printRange() == QPrinter::PageRange;
    printPages(m_pages, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
    showCurrent();
    return true;
}

void ReportViewer::printReport(QPrinter& printer)
{
    format();
    printPages(m_pages, printer);
    showCurrent();
}

void ReportViewer::exportToPdf(const QString& path)
{
    // Pages already formatted are exported as they are, with the rest added if only the first ones
    // are there.
    formatUnlessShown();
    writePdf(m_pages, path, m_report ? m_report->name() : QString());
    showCurrent();
}

void ReportViewer::exportToRtf(const QString& path)
{
    formatUnlessShown();
    writeRtf(m_pages, path);
    showCurrent();
}

bool ReportViewer::exportReport(const QString& name)
{
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Export");
    dialog.Filter = QStringLiteral("PDF files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf");
    dialog.FilterIndex = 2;
    dialog.DefaultExt = QStringLiteral("rtf");
    dialog.FileName = name + QStringLiteral(".rtf");
    dialog.FolderKind = QStringLiteral("ReportRtf");
    if (!dialog.ShowSave(this))
        return false;
    // The name's ending decides, in any case of letters: "a.RTF" is written as RTF, and any other
    // ending as PDF.
    if (QFileInfo(dialog.FileName).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0)
        exportToRtf(dialog.FileName);
    else
        exportToPdf(dialog.FileName);
    return true;
}

} // namespace vesk::report
