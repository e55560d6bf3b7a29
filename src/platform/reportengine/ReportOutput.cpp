/*
 * Turns formatted pages into a PDF file or a print job. A report held whole and a page store are
 * both wrapped in a Pages value first, so the output code is written once for the two. A PDF goes
 * through the program's own writer when no rich text stands in the way; otherwise, or when that
 * writer turns a page down, it is drawn from the first page through QPdfWriter. Printing takes the
 * QPainter way too, with a range of pages.
 */
#include "platform/core/ErrorNumbers.h"
#include "platform/reportengine/ReportOutput.h"

#include "platform/core/VeskError.h"
#include "platform/core/WholeFile.h"
#include "platform/reportengine/PagePainter.h"
#include "platform/reportengine/PageStore.h"
#include "platform/reportengine/PdfReportWriter.h"
#include "platform/reportengine/PdfRichText.h"
#include "platform/ui/WorkProgress.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

namespace vesk::report {

namespace {

// The pages of a formatting pass, whether held whole or in a store.
struct Pages
{
    QSize size; // twips
    int count = 0;
    bool rich = false; // a rich field only Qt's engine draws
    std::function<RenderedPage(int)> read; // a page of a store
    // Set for a report held whole; when null, the pages come through read. Either way the pages
    // belong to the source, which has to outlive this value.
    const std::vector<RenderedPage>* held = nullptr;

    // Runs `use` on each page from `first` to `last`, a stored page read back only for its turn.
    template <typename Use>
    void each(int first, int last, Use use) const
    {
        // A last page before the first, as with an empty report (0 to -1), runs nothing.
        for (int i = first; i <= last; ++i) {
            if (held) {
                if (!use(i, (*held)[size_t(i)]))
                    return;
                continue;
            }
            const RenderedPage page = read(i);
            if (!use(i, page))
                return;
        }
    }
};

Pages pagesOf(const RenderedReport& report)
{
    bool rich = !PdfReportWriter::supports(report);
    return Pages{report.pageSize, report.pageCount(), rich, {}, &report.pages};
}

Pages pagesOf(const PageStore& store)
{
    const auto& docs = store.richDocuments();
    // One document that cannot be drawn as glyphs is enough to send the whole report to Qt's
    // engine. The store lists its rich documents, so no page is read back to find out.
    const bool rich = std::any_of(docs.begin(), docs.end(), [](const auto& doc) { return !drawnAsGlyphs(*doc); });
    return Pages{store.pageSize(), store.pageCount(), rich, [&store](int i) { return store.page(i); }, nullptr};
}

QPageSize pageSizeOf(const Pages& pages)
{
    // A twip is 1/1440 inch: 12240 by 15840 twips give 8.5 by 11 inches. The exact match keeps an
    // odd size from being taken for a standard one close to it.
    return QPageSize(QSizeF(pages.size.width() / 1440.0, pages.size.height() / 1440.0), QPageSize::Inch, QString(),
                     QPageSize::ExactMatch);
}

// The pages through the program's own PDF writer; false when they need Qt's engine.
bool writeOwnPdf(const Pages& pages, const QString& path, const QString& title)
{
    // Decided before the file is opened, so the Qt way starts with nothing written.
    if (pages.rich)
        return false;
    WholeFile file(path);
    PdfReportWriter writer(file, pages.size, title);
    WorkProgress progress(nullptr, QStringLiteral("Writing the PDF file ..."), pages.count);
    bool written = true;
    pages.each(0, pages.count - 1, [&](int i, const RenderedPage& page) {
        written = writer.writePage(page);
        progress.step(i + 1);
        return written;
    });
    // A failure of the file is raised before the result is looked at, so that false is left to
    // mean a page the writer does not take. The file is then dropped uncommitted and the caller
    // starts again through Qt.
    file.raiseFailure();
    if (!written)
        return false;
    // Finishing can still write, so the file is asked once more before it is committed.
    const bool finished = writer.finish();
    file.raiseFailure();
    if (!finished)
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: %1").arg(path));
    file.commit();
    return true;
}

void writePdfPages(const Pages& pages, const QString& path, const QString& title)
{
    if (writeOwnPdf(pages, path, title))
        return;
    WholeFile file(path);
    QPdfWriter writer(&file);
    // At 1440 dots an inch a device unit is one twip, so the pages are painted without the scaling
    // that printing needs. It is set before the painter begins.
    writer.setResolution(1440);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VESK"));
    writer.setPageSize(pageSizeOf(pages));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) {
        file.raiseFailure();
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: %1").arg(path));
    }
    WorkProgress progress(nullptr, QStringLiteral("Writing the PDF file ..."), pages.count);
    pages.each(0, pages.count - 1, [&](int i, const RenderedPage& page) {
        // The painter begins on a first page already, so three pages call for two new ones.
        if (i > 0)
            writer.newPage();
        paintPage(painter, page);
        progress.step(i + 1);
        // Once the file has failed, the pages left are not drawn.
        return !file.failed();
    });
    // Ending the painter writes the close of the PDF, so it has to come before the commit.
    painter.end();
    file.commit();
}

void printPagesOf(const Pages& pages, QPrinter& printer, int fromPage, int toPage)
{
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(pages));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&printer))
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The printer cannot print"));
    // A printer keeps its own resolution; the scale lets the same page drawing, in twips, fit it.
    scaleToTwips(painter, printer.resolution());
    // Callers count pages from 1, and 0 leaves that end open. With 10 pages, 3 to 20 becomes the
    // indexes 2 to 9, and 0 to 0 becomes 0 to 9.
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(toPage, pages.count) - 1 : pages.count - 1;
    WorkProgress progress(nullptr, QStringLiteral("Printing ..."), last - first + 1);
    pages.each(first, last, [&](int i, const RenderedPage& page) {
        // Compared with the first page of the range, not with 0, or a range starting later would
        // begin with a blank sheet.
        if (i > first)
            printer.newPage();
        paintPage(painter, page);
        progress.step(i - first + 1);
        return true;
    });
    painter.end();
}

} // namespace

void writePdf(const RenderedReport& report, const QString& path, const QString& title)
{
    writePdfPages(pagesOf(report), path, title);
}

void printPages(const RenderedReport& report, QPrinter& printer, int fromPage, int toPage)
{
    printPagesOf(pagesOf(report), printer, fromPage, toPage);
}

void writePdf(const PageStore& pages, const QString& path, const QString& title)
{
    writePdfPages(pagesOf(pages), path, title);
}

void printPages(const PageStore& pages, QPrinter& printer, int fromPage, int toPage)
{
    printPagesOf(pagesOf(pages), printer, fromPage, toPage);
}

} // namespace vesk::report
