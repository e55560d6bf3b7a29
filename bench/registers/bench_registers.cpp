// The survey registers of an office's ten years: 150,000 reports of five kinds (motor final,
// spot, re-inspection, theft opinion, investigation) for 14 insurers and their 84 offices, the
// bills of all but the last four months settled by receipts. Two registers, each printed as
// the dialogs print it (the layout prepared, its rows read, the shared preview shown):
//   the IRDA register of the ten years (every report) and the register of the bills received
//   (every insurer).
// Each over the ten years and over the last year:
//  1. the preview's first page shown (painted) from the print, against SQLite's own query
//     for the register's rows (the layout's SQL prepared, bound and stepped to its last row,
//     every column read by its type) (goal: at most 2 times, medians of alternating runs);
//  2. the whole register exported to PDF from the print (the preview shown, then its export),
//     against SQLite's query of its rows with Qt's own PDF engine (QPdfWriter, QPainter)
//     drawing every column of every row as a text line, as many rows to a page as the
//     register's PDF holds, under a heading of the column names (goal: at most 2 times,
//     medians of alternating runs);
//  3. the peak memory of the print to PDF (goal: under 300 MB), and the memory it keeps
//     once the preview is closed (goal: under 30 MB).
// The first argument is the number of runs of each side (default 3).
#include "BenchGoals.h"
#include "OfficeData.h"
#include "PreparedSql.h"
#include "TestProgramFolder.h"

#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/Transaction.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/PageStore.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportPageView.h"
#include "platform/reportengine/ReportViewer.h"
#include "printing/ReportLocation.h"
#include "printpreview/PrintPreview.h"
#include "registers/RegisterLayouts.h"
#include "registers/RegisterPrint.h"
#include "registers/RegisterSelection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr int Reports = 150000;
const QDate FirstDay(2015, 4, 1);
const QDate LastDay(2025, 3, 31);
const QDate LastYear(2024, 4, 1);

[[noreturn]] void setupFailed(const QString& what)
{
    std::fprintf(stderr, "bench_registers: %s\n", qPrintable(what));
    std::exit(2);
}

// The office's reports spread over the ten years, of five kinds with the kind's report
// number, fees by kind, and receipts for the bills of all but the last four months, each
// settling four bills.
void makeTenYears(Connection& db)
{
    Transaction tx(db);
    db.execute(QStringLiteral("UPDATE PolicyMaster SET ReportDate = date(?, '+' || ((Transactionno - 1) * ? / ?) || ' days'),"
                              " PolicyCode = CASE WHEN Transactionno % 20 < 10 THEN 1 WHEN Transactionno % 20 < 16 THEN 2"
                              " WHEN Transactionno % 20 < 18 THEN 3 WHEN Transactionno % 20 = 18 THEN 4 ELSE 5 END"),
               {FirstDay.toString(Qt::ISODate), FirstDay.daysTo(LastDay), Reports - 1});
    db.execute(QStringLiteral(
        "UPDATE PolicyMaster SET"
        " Shiftto = (SELECT h.Shiftto FROM PolicyHeading h WHERE h.PolicyCode = PolicyMaster.PolicyCode),"
        " Reporttext = (SELECT h.RepNoText FROM PolicyHeading h WHERE h.PolicyCode = PolicyMaster.PolicyCode)"
        "   || Transactionno || '/' || strftime('%Y', ReportDate),"
        " Totalfees = CASE PolicyCode WHEN 1 THEN 2500 WHEN 2 THEN 1200 WHEN 3 THEN 800 WHEN 4 THEN 3500 ELSE 5000 END"
        "   + (Transactionno % 41) * 37.5"));
    db.execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = (Transactionno + 3) / 4, CloseReport = 1"
                              " WHERE ReportDate < date(?, '-4 months')"),
               {LastDay.toString(Qt::ISODate)});
    db.execute(QStringLiteral(
        "INSERT INTO Receipt (Reciptno, Receiptdate, RecivedAmount, TDS, SurveyFee, Servicetax, Chno, Accountname, Chdate)"
        " SELECT Reciptno, date(MAX(ReportDate), '+45 days'), CAST(SUM(Totalfees) * 0.9 AS INTEGER), SUM(Totalfees) * 0.1,"
        " SUM(Totalfees), 0, 100000 + Reciptno * 13, 'State Bank of India', date(MAX(ReportDate), '+40 days')"
        " FROM PolicyMaster WHERE Reciptno > 0 GROUP BY Reciptno"));
    db.execute(QStringLiteral("UPDATE TitelMaster SET Companyname = 'Deshpande & Associates, Surveyors and Loss Assessors'"
                              " WHERE CompId = 1"));
    tx.commit();
    db.execute(QStringLiteral("ANALYZE"));
    db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// SQLite alone: the register's query prepared, bound and stepped to its last row, every
// column read by its type. The figure in ms; the rows in *rows.
double sqliteMs(sqlite3* db, const report::SqlCondition& q, int* rows)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = preparedSql(db, q.sql, q.params);
    int n = 0;
    qint64 sum = 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        for (int c = 0; c < cols; ++c)
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                sum += qint64(sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                break;
            default:
                sqlite3_column_text(st, c);
                sum += sqlite3_column_bytes(st, c);
                break;
            }
    }
    sqlite3_finalize(st);
    *rows = n + int(sum % 1);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Qt's own PDF engine: the query's rows drawn as text lines (QPainter::drawText at a point, its
// quickest), every column of a row in a place of its own, so many rows to a page under a heading of the column names, the page's number at
// its foot; in ms.
double qtPdfMs(sqlite3* db, const report::SqlCondition& q, int rowsPerPage, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = preparedSql(db, q.sql, q.params);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1440);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    painter.setFont(font);
    const int cols = sqlite3_column_count(st);
    const QRect page = painter.viewport();
    const int cellWidth = page.width() / std::max(1, cols);
    const int lineHeight = page.height() / (rowsPerPage + 4);
    const int baseline = painter.fontMetrics().ascent();
    int row = 0;
    int pageNumber = 1;
    const auto heading = [&] {
        for (int c = 0; c < cols; ++c)
            painter.drawText(QPoint(c * cellWidth, baseline), QString::fromUtf8(sqlite3_column_name(st, c)));
    };
    heading();
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (row == rowsPerPage) {
            painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight), Qt::AlignRight,
                             QStringLiteral("Page %1").arg(pageNumber++));
            writer.newPage();
            heading();
            row = 0;
        }
        const int top = (row + 1) * lineHeight + baseline;
        for (int c = 0; c < cols; ++c)
            painter.drawText(QPoint(c * cellWidth, top),
                             QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        ++row;
    }
    painter.drawText(QRect(0, page.height() - lineHeight, page.width(), lineHeight), Qt::AlignRight,
                     QStringLiteral("Page %1").arg(pageNumber));
    sqlite3_finalize(st);
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs `then` once the preview's page view has painted the register's first page, right
// after that paint.
class FirstPageShown : public QObject
{
public:
    FirstPageShown(PrintPreview& preview, std::function<void()> then)
        : m_viewer(preview.CRViewer1())
        , m_view(preview.findChild<report::ReportPageView*>())
        , m_then(std::move(then))
    {
        if (!m_view)
            setupFailed(QStringLiteral("the preview has no page view"));
        m_view->installEventFilter(this);
    }
    ~FirstPageShown() override { m_view->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && watched == m_view && event->type() == QEvent::Paint && m_viewer->currentPageNumber() == 1) {
            m_seen = true;
            QMetaObject::invokeMethod(this, [this] { m_then(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    report::ReportViewer* m_viewer;
    report::ReportPageView* m_view;
    std::function<void()> m_then;
    bool m_seen = false;
};

struct RegisterCase
{
    QString name;
    RegisterSelection selection;
    QString scopeLine;
};

// From the print to the preview's first page painted, in ms.
double firstPageMs(const RegisterCase& reg)
{
    PrintPreview& preview = PrintPreview::instance();
    QElapsedTimer timer;
    double shown = -1;
    const FirstPageShown watch(preview, [&] {
        shown = double(timer.nsecsElapsed()) / 1e6;
        preview.done(0);
    });
    timer.start();
    printRegister(reg.selection, reg.scopeLine);
    if (shown < 0)
        setupFailed(QStringLiteral("the preview of %1 closed without showing its first page").arg(reg.name));
    return shown;
}

// From the print to the whole register exported from the preview (PDF, or RTF with rtf set),
// in ms; the pages in *pages.
double exportMs(const RegisterCase& reg, const QString& path, int* pages, bool rtf = false)
{
    PrintPreview& preview = PrintPreview::instance();
    QFile::remove(path);
    QElapsedTimer timer;
    double written = -1;
    const FirstPageShown watch(preview, [&] {
        if (rtf)
            preview.CRViewer1()->exportToRtf(path);
        else
            preview.CRViewer1()->exportToPdf(path);
        written = double(timer.nsecsElapsed()) / 1e6;
        *pages = preview.CRViewer1()->pageCount();
        preview.done(0);
    });
    timer.start();
    printRegister(reg.selection, reg.scopeLine);
    if (written < 0 || !QFileInfo::exists(path))
        setupFailed(QStringLiteral("the export of %1 to %2 was not written").arg(reg.name, path));
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 3);
    BenchGoals goals(QStringLiteral("Survey registers of one and ten years: the preview's first page and the PDF (medians of %1 runs)").arg(runs));

    test::TestProgramFolder folder;
    QElapsedTimer fillTimer;
    fillTimer.start();
    OfficeData office;
    office.reports = Reports;
    office.reminderEvery = 0;
    office.fill(folder.databasePath());
    folder.connect();
    makeTenYears(DbCon());
    goals.note(QStringLiteral("%1 reports from %2 to %3, %4 insurers, %5 offices, %6 bills received (made in %7 s)")
                   .arg(Reports)
                   .arg(RegisterSelection::headingDate(FirstDay), RegisterSelection::headingDate(LastDay))
                   .arg(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Companymaster")).toInt())
                   .arg(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Companysub")).toInt())
                   .arg(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyMaster WHERE Reciptno > 0")).toInt())
                   .arg(fillTimer.elapsed() / 1000.0, 0, 'f', 1));
    sqlite3* raw = sqliteHandleOf(DbCon().database());

    QList<RegisterCase> registers;
    for (const QDate& from : {LastYear, FirstDay}) {
        const QString span = from == FirstDay ? QStringLiteral("ten years") : QStringLiteral("one year");
        registers << RegisterCase{QStringLiteral("the IRDA register of %1").arg(span),
                                  RegisterSelection(RegisterSelection::Register::IrdaRange, RegisterScope::All, 0, 0, from,
                                                    LastDay),
                                  QStringLiteral("All insurers")}
                  << RegisterCase{QStringLiteral("the register of the bills received of %1").arg(span),
                                  RegisterSelection(RegisterSelection::Register::BillReceived, RegisterScope::All, 0, 0,
                                                    from, LastDay),
                                  QStringLiteral("All insurers")};
    }
    for (const RegisterCase& reg : registers) {
        RegisterLayout& layout = prepareRegister(reg.selection, reg.scopeLine);
        const report::SqlCondition query =
            report::RecordSource(layout.document(), layout.connectionFor(layout.document())).query();
        int rows = 0;
        sqliteMs(raw, query, &rows);

        const PairedTimes first = alternate(
            runs, [&] { return firstPageMs(reg); }, [&] { return sqliteMs(raw, query, &rows); });
        goals.note(QStringLiteral("%1 (%2): %3 rows; first page shown %4 ms, SQLite's query %5 ms (medians of %6)")
                       .arg(reg.name, layout.name())
                       .arg(rows)
                       .arg(first.firstMedian(), 0, 'f', 1)
                       .arg(first.secondMedian(), 0, 'f', 1)
                       .arg(runs));
        goals.atMost(QStringLiteral("%1: first page over SQLite's query, time ratio").arg(reg.name),
                     first.firstMedian() / first.secondMedian(), 2);

        const QString pdf = folder.file(layout.name() + QStringLiteral(".pdf"));
        const QString qtPdf = folder.file(QStringLiteral("qt.pdf"));
        int pages = 0;
        // Once on its own: the memory the print takes at its peak and keeps after the preview closed.
        const double before = residentMb();
        resetPeakRss();
        exportMs(reg, pdf, &pages);
        const double peak = peakRssMb();
        const double kept = residentMb() - before;
        const int rowsPerPage = std::max(1, (rows + std::max(1, pages) - 1) / std::max(1, pages));
        const PairedTimes whole = alternate(
            runs, [&] { return exportMs(reg, pdf, &pages); }, [&] { return qtPdfMs(raw, query, rowsPerPage, qtPdf); });
        goals.note(QStringLiteral("%1: %2 pages, PDF of %3 MB in %4 ms; SQLite's query with Qt's PDF engine drawing "
                                  "its rows, %5 to a page, %6 ms, a PDF of %7 MB (medians of %8)")
                       .arg(reg.name)
                       .arg(pages)
                       .arg(double(QFileInfo(pdf).size()) / (1024.0 * 1024.0), 0, 'f', 1)
                       .arg(whole.firstMedian(), 0, 'f', 1)
                       .arg(rowsPerPage)
                       .arg(whole.secondMedian(), 0, 'f', 1)
                       .arg(double(QFileInfo(qtPdf).size()) / (1024.0 * 1024.0), 0, 'f', 1)
                       .arg(runs));
        goals.atMost(QStringLiteral("%1: PDF over the query with Qt's PDF engine, time ratio").arg(reg.name),
                     whole.firstMedian() / whole.secondMedian(), 2);
        goals.below(QStringLiteral("%1: peak memory of the print to PDF").arg(reg.name), peak, 300, QStringLiteral("MB"));
        goals.below(QStringLiteral("%1: memory kept once the preview closed").arg(reg.name), kept, 30, QStringLiteral("MB"));
        QFile::remove(qtPdf);
        // Where the export's time goes, in one run of its own.
        double read = 0, formatted = 0, written = 0;
        {
            RegisterLayout* prepared = nullptr;
            read = timeMs([&] { prepared = &prepareRegister(reg.selection, reg.scopeLine); });
            report::PageStore pages; // as the preview holds them
            formatted = timeMs([&] { report::ReportFormatter(*prepared).run(0, pages); });
            written = timeMs([&] { report::writePdf(pages, pdf); });
        }
        goals.note(QStringLiteral("%1, one run in parts: rows read %2 ms, formatted %3 ms, PDF written %4 ms")
                       .arg(reg.name)
                       .arg(read, 0, 'f', 1)
                       .arg(formatted, 0, 'f', 1)
                       .arg(written, 0, 'f', 1));
        QFile::remove(pdf);
        // The RTF export from the preview, once and without a goal: its time, file and peak memory.
        const QString rtf = folder.file(layout.name() + QStringLiteral(".rtf"));
        resetPeakRss();
        const double rtfTime = exportMs(reg, rtf, &pages, true);
        goals.note(QStringLiteral("%1 to RTF: %2 ms, a file of %3 MB, peak memory %4 MB")
                       .arg(reg.name)
                       .arg(rtfTime, 0, 'f', 1)
                       .arg(double(QFileInfo(rtf).size()) / (1024.0 * 1024.0), 0, 'f', 1)
                       .arg(peakRssMb(), 0, 'f', 0));
        QFile::remove(rtf);
    }
    goals.note(QStringLiteral("peak memory %1 MB").arg(peakRssMb(), 0, 'f', 0));
    return goals.finish();
}
