#pragma once

#include "platform/reportengine/PageStore.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/RenderedReport.h"

#include <QWidget>
#include <memory>

class QScrollArea;
class QPrinter;

namespace vesk::report {

class Report;
class ReportPageView;

// The viewer of the preview windows: shows a layout page by page, zooms, redraws (a new
// formatting pass), prints through the print dialog and exports to PDF and RTF. Every
// show, redraw and print formats the layout again, so its handlers run each time; an export
// writes the pages shown, formatted for the settings as they are (a preview formats again
// after every change of a setting), and formats only when nothing is shown yet.
// A show formats the pages up to the one it shows (a redraw, up to the page shown), so a
// long report's first page shows at once; the rest is formatted, from the same records,
// when a later page, the page count, the pages or an export ask for it. The pages are held
// compactly (PageStore) and read back one at a time to be shown, printed or exported.
class ReportViewer : public QWidget
{
    Q_OBJECT

public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    void setReportSource(Report* report);
    Report* reportSource() const { return m_report; }

    // A report of up to FirstPages pages is formatted whole; a longer one shows its first
    // pages at once, the rest formatted when a later page, the count, a print or an export
    // asks for it (until then the count on its pages reads "20+").
    static constexpr int FirstPages = 20;

    void viewReport();    // formats the layout and shows its first page
    void refreshReport(); // formats it again and stays on the page shown, where it still exists

    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();
    void showNthPage(int pageNumber);
    int currentPageNumber() const; // from 1; 0 when nothing is shown
    int pageCount(); // formats the rest of the report first

    // Zoom in percent, held between 10 and 400.
    void zoom(int percent);
    int zoomPercent() const { return m_zoom; }

    // Prints through the desktop's print dialog; false when the user cancels it.
    bool printReport();
    // Prints on a printer set up by the caller (a PDF printer, for one).
    void printReport(QPrinter& printer);
    void exportToPdf(const QString& path);
    void exportToRtf(const QString& path);
    // Export with the viewer's own prompt: a save dialog offering RTF, chosen, and PDF, the
    // name proposed in the folder RTF files were last exported to.
    bool exportReport(const QString& name = QStringLiteral("Untitled"));

    // The pages of the last formatting pass, the rest formatted first.
    const PageStore& pages();
    // The same, every page read back at once (for callers that look at them all together).
    const RenderedReport& renderedReport();

Q_SIGNALS:
    void pageChanged(int pageNumber);

private:
    void format(int pageLimit = 0);
    void formatRest();
    void formatUnlessShown();
    void showCurrent();
    void updateView();

    void clearPages();
    void setPages(PageStore&& pages, const RenderedReport& pass);

    Report* m_report = nullptr;
    PageStore m_pages;
    RenderedPage m_shown; // the page shown, read back from m_pages
    int m_shownIndex = -1; // -1 when m_shown is not read back
    bool m_complete = true; // m_pages is the whole report
    std::vector<HandlerError> m_errors; // of the pass that gave m_pages
    RenderedReport m_whole; // renderedReport(), read back when asked for
    bool m_wholeRead = false;
    std::shared_ptr<const RecordStore> m_records; // while m_rendered is not complete
    bool m_formatted = false; // m_rendered is the last pass of m_report
    int m_page = -1;
    int m_zoom = 100;
    QScrollArea* m_scroll;
    ReportPageView* m_view;
};

} // namespace vesk::report
