#include "platform/core/ErrorNumbers.h"
#include "platform/reportengine/ReportOutput.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/PagePainter.h"
#include "platform/reportengine/PdfReportWriter.h"
#include "platform/ui/WorkProgress.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace vesk::report {

namespace {

QPageSize pageSizeOf(const RenderedReport& report)
{
    return QPageSize(QSizeF(report.pageSize.width() / 1440.0, report.pageSize.height() / 1440.0), QPageSize::Inch,
                     QString(), QPageSize::ExactMatch);
}


[[noreturn]] void cannotWrite(const QString& path)
{
    throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("Path/File access error: %1").arg(path));
}

// The pages through the program's own PDF writer; false when they need Qt's engine.
bool writeOwnPdf(const RenderedReport& report, const QString& path, const QString& title)
{
    if (!PdfReportWriter::supports(report))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        cannotWrite(path);
    PdfReportWriter writer(file, report.pageSize, title);
    WorkProgress progress(nullptr, QStringLiteral("Writing the PDF file ..."), report.pageCount());
    for (int i = 0; i < report.pageCount(); ++i) {
        if (!writer.writePage(report.pages[size_t(i)]))
            return false;
        progress.step(i + 1);
    }
    if (!writer.finish() || !file.flush())
        cannotWrite(path);
    return true;
}

} // namespace

void writePdf(const RenderedReport& report, const QString& path, const QString& title)
{
    if (writeOwnPdf(report, path, title))
        return;
    QPdfWriter writer(path);
    writer.setResolution(1440);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VESK"));
    writer.setPageSize(pageSizeOf(report));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        cannotWrite(path);
    WorkProgress progress(nullptr, QStringLiteral("Writing the PDF file ..."), report.pageCount());
    for (int i = 0; i < report.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, report.pages[size_t(i)]);
        progress.step(i + 1);
    }
    painter.end();
}

void printPages(const RenderedReport& report, QPrinter& printer, int fromPage, int toPage)
{
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(report));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&printer))
        throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The printer cannot print"));
    scaleToTwips(painter, printer.resolution());
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(toPage, report.pageCount()) - 1 : report.pageCount() - 1;
    WorkProgress progress(nullptr, QStringLiteral("Printing ..."), last - first + 1);
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        paintPage(painter, report.pages[size_t(i)]);
        progress.step(i - first + 1);
    }
    painter.end();
}

} // namespace vesk::report
