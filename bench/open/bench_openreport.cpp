// The Open Report window over an office's final reports at 150,000 and 500,000 reports, each
// size measured in a process of its own: the first page of the list (read and painted, as the
// window's next update paints it) against a plain QTableView of the same size over a
// QStandardItemModel filled from SQLite's own query for the rows of that page and painted, in
// alternating runs, for the list by
// report number (the window's first) and by insured name; a search word typed key by key as
// real key events into the search box and taken back with Backspace, each key's work being
// the time until every event it leaves (painting included) is handled, a typist's pause after
// each; the word taken back by Backspace held down (a key every 33 ms, each key's work the same);
// and the peak memory of the process.
//   bench_openreport [runs]
// Each figure is the median of the runs, 11 unless told, for a median that a busy machine
// moves little.
// The office's database is made once per size and generator version and kept under /tmp.
#include "BenchGoals.h"
#include "ChildProcess.h"
#include "KeyTiming.h"
#include "OfficeData.h"
#include "PreparedSql.h"
#include "TestProgramFolder.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "app/OpenReportQuery.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteHandle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

// Raised whenever OfficeData makes other rows, so that a kept database is made anew.
constexpr int GeneratorVersion = 1;
constexpr int TypingPaceMs = 120;
constexpr int HeldKeyPaceMs = 33; // a key held down repeats about 30 times a second
const QString Insured = QStringLiteral("Insured Name");
const QString Number = QStringLiteral("Report Number");
// Typed, then taken back key by key down to the whole list.
const QString Word = QStringLiteral("rao 12");

// SQLite alone: prepare, bind, step every row and read every column as text.
double sqliteMs(sqlite3* db, const OpenReportQuery::ListQuery& q)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = preparedSql(db, q.sql, q.params);
    size_t bytes = 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < cols; ++c)
            if (const unsigned char* text = sqlite3_column_text(st, c))
                bytes += std::strlen(reinterpret_cast<const char*>(text));
    sqlite3_finalize(st);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return bytes == size_t(-1) ? -1 : ms;
}

// A plain Qt list of the same rows: SQLite's query read into a QStandardItemModel that a
// QTableView shows, painted with its heading.
double plainPageMs(sqlite3* db, const OpenReportQuery::ListQuery& q, QTableView& view)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* st = preparedSql(db, q.sql, q.params);
    const int cols = sqlite3_column_count(st);
    auto* model = new QStandardItemModel(0, cols, &view);
    for (int c = 0; c < cols; ++c)
        model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(sqlite3_column_name(st, c)));
    while (sqlite3_step(st) == SQLITE_ROW) {
        QList<QStandardItem*> row;
        for (int c = 0; c < cols; ++c)
            row << new QStandardItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        model->appendRow(row);
    }
    sqlite3_finalize(st);
    QAbstractItemModel* old = view.model();
    view.setModel(model);
    view.viewport()->repaint();
    view.horizontalHeader()->viewport()->repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    delete old;
    return ms;
}

void pickField(OpenRepor& window, const QString& field)
{
    const int i = window.Combo1()->findText(field);
    window.Combo1()->setCurrentIndex(i);
    Q_EMIT window.Combo1()->activated(i);
}

// Counts the paintings of a widget.
class Paintings : public QObject
{
public:
    explicit Paintings(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    // Paints the widget now unless it was painted since the count was `before`.
    void paintedSince(int before)
    {
        if (count == before)
            m_widget->repaint();
    }

private:
    QWidget* m_widget;
};

// The list's first page, read and painted, against a plain QTableView reading and painting the
// same rows (as many as the view has room for). The window's side ends when the window has painted what the
// click changed, as the event loop's next update paints it: every changed widget once, the
// rows and the heading included (painted now should the update have left them out).
// Prints the two medians and the time the rest of the list took after it.
void firstPage(OpenRepor& window, sqlite3* raw, const QString& field, int runs)
{
    pickField(window, field);
    window.SerchBy()->clear();
    window.ComNavi_Click(0);
    settle();
    QTableView* view = window.SerchFg()->view();
    const int shown = window.SerchFg()->rowsInView();
    Paintings rows(view->viewport());
    Paintings heading(view->horizontalHeader()->viewport());
    QList<double> rest;
    QList<double> painting;
    QTableView plain;
    plain.setModel(new QStandardItemModel(&plain));
    plain.resize(view->size());
    plain.show();
    settle();
    const PairedTimes page = alternate(
        runs,
        [&] {
            const int rowsBefore = rows.count;
            const int headingBefore = heading.count;
            QElapsedTimer timer;
            timer.start();
            window.ComNavi_Click(0);
            const qint64 listed = timer.nsecsElapsed();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            rows.paintedSince(rowsBefore);
            heading.paintedSince(headingBefore);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            painting << double(timer.nsecsElapsed() - listed) / 1e6;
            rest << timeMs(settle);
            return ms;
        },
        [&] {
            return plainPageMs(raw, OpenReportQuery::lastRowsQuery(OpenReportQuery::listParts(0, field, false), shown), plain);
        });
    QList<double> query;
    for (int r = 0; r < runs; ++r)
        query << sqliteMs(raw, OpenReportQuery::lastRowsQuery(OpenReportQuery::listParts(0, field, false), shown));
    std::printf("%.3f %.3f %.3f %d %.3f %.3f ", page.firstMedian(), page.secondMedian(), median(rest), shown,
                median(painting), median(query));
}

int child(const QString& databasePath, int runs)
{
    DbCon().open(databasePath);
    Connection own;
    own.open(databasePath);
    sqlite3* raw = sqliteHandleOf(own.database());
    ReportTypeNo = 0;
    OpenRepor window;
    window.show();
    settle();

    firstPage(window, raw, Number, runs);
    firstPage(window, raw, Insured, runs);

    // Key by key, as a user types, on the list by insured name.
    QList<double> keys;
    double worst = 0;
    qsizetype slowest = 0; // the key's place in a run
    auto record = [&](double ms) {
        if (ms > worst) {
            worst = ms;
            slowest = keys.size() % (2 * Word.size());
        }
        keys << ms;
    };
    for (int run = 0; run < runs; ++run) {
        window.SerchBy()->clear();
        window.SerchBy()->setFocus();
        settle();
        QString typed;
        for (const QChar c : Word) {
            typed += c;
            record(keyMs(window.SerchBy(), Qt::Key_unknown, char(c.toLatin1()), TypingPaceMs));
        }
        while (!typed.isEmpty()) {
            typed.chop(1);
            record(keyMs(window.SerchBy(), Qt::Key_Backspace, 0, TypingPaceMs));
        }
    }
    // Backspace held down: the word typed, the list settled, then taken back at the key's repeat.
    double heldWorst = 0;
    for (int run = 0; run < runs; ++run) {
        window.SerchBy()->clear();
        window.SerchBy()->setFocus();
        for (const QChar c : Word)
            keyMs(window.SerchBy(), Qt::Key_unknown, char(c.toLatin1()), TypingPaceMs);
        QTest::qWait(500);
        for (qsizetype i = 0; i < Word.size(); ++i)
            heldWorst = std::max(heldWorst, keyMs(window.SerchBy(), Qt::Key_Backspace, 0, HeldKeyPaceMs));
        QTest::qWait(500);
    }
    std::printf("%.3f %.3f %.1f %lld %.3f\n", median(keys), worst, peakRssMb(), qlonglong(slowest), heldWorst);
    return 0;
}

// An office of so many reports, made once and kept for the next runs.
QString officeDatabase(int reports)
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("vesk-bench-open-g%1-s%2-%3.mdb").arg(GeneratorVersion).arg(Schema::latestVersion()).arg(reports));
    if (QFile::exists(path))
        return path;
    std::printf("  making an office of %d reports in %s...\n", reports, qPrintable(path));
    std::fflush(stdout);
    const QString making = path + QStringLiteral(".making");
    QFile::remove(making);
    test::TestProgramFolder::makeDatabase(making);
    OfficeData office;
    office.reports = reports;
    office.fill(making);
    QFile::rename(making, path);
    return path;
}

struct SizeFigures
{
    double numberPage = 0, numberPlain = 0, numberSqlite = 0, numberRest = 0, numberPainting = 0;
    double insuredPage = 0, insuredPlain = 0, insuredSqlite = 0, insuredRest = 0, insuredPainting = 0;
    int shownRows = 0;
    double keyMedian = 0, keyWorst = 0, heldWorst = 0, peakMb = 0;
    QString slowestKey;
};

SizeFigures measure(int reports, int runs)
{
    const QString database = officeDatabase(reports);
    QTemporaryDir home;
    test::TestProgramFolder::installResources(home.path());
    const QList<QByteArray> out =
        runSelf(home.path(), {QStringLiteral("--child"), database, QString::number(runs)}, 17, "the Open Report window");
    SizeFigures f;
    f.numberPage = out[0].toDouble();
    f.numberPlain = out[1].toDouble();
    f.numberRest = out[2].toDouble();
    f.shownRows = out[3].toInt();
    f.numberPainting = out[4].toDouble();
    f.numberSqlite = out[5].toDouble();
    f.insuredPage = out[6].toDouble();
    f.insuredPlain = out[7].toDouble();
    f.insuredRest = out[8].toDouble();
    f.insuredPainting = out[10].toDouble();
    f.insuredSqlite = out[11].toDouble();
    f.keyMedian = out[12].toDouble();
    f.keyWorst = out[13].toDouble();
    f.peakMb = out[14].toDouble();
    // The slowest key's place: typed word by word, then taken back.
    const int place = out[15].toInt();
    f.heldWorst = out[16].toDouble();
    f.slowestKey = place < Word.size() ? QStringLiteral("\"%1\" typed").arg(Word.left(place + 1))
                                       : QStringLiteral("back to \"%1\"").arg(Word.left(2 * Word.size() - place - 1));
    return f;
}

void goalsOf(BenchGoals& goals, int reports, const SizeFigures& f, const SizeFigures* smaller)
{
    const QString at = QStringLiteral("%1 reports: ").arg(reports);
    auto page = [&](const QString& list, double window, double plain, double sqlite, double rest, double painting,
                    double smallerWindow) {
        goals.note(at + QStringLiteral("list by %1: first page of %2 rows %3 ms (%4 ms of it painting), a plain "
                                       "QTableView over a QStandardItemModel of the same rows %5 ms (SQLite's query "
                                       "alone %6 ms); the rest of the list read after it in %7 ms")
                            .arg(list)
                            .arg(f.shownRows)
                            .arg(window, 0, 'f', 2)
                            .arg(painting, 0, 'f', 2)
                            .arg(plain, 0, 'f', 2)
                            .arg(sqlite, 0, 'f', 2)
                            .arg(rest, 0, 'f', 1));
        goals.atMost(at + QStringLiteral("list by %1, first page / a plain QTableView's").arg(list), window / plain, 1.2);
        goals.below(at + QStringLiteral("list by %1, first page").arg(list), window, 50, QStringLiteral("ms"));
        if (smaller)
            goals.atMost(at + QStringLiteral("list by %1, first page / at 150000 reports").arg(list),
                         window / smallerWindow, 2);
    };
    page(QStringLiteral("report number"), f.numberPage, f.numberPlain, f.numberSqlite, f.numberRest, f.numberPainting,
         smaller ? smaller->numberPage : 0);
    page(QStringLiteral("insured name"), f.insuredPage, f.insuredPlain, f.insuredSqlite, f.insuredRest, f.insuredPainting,
         smaller ? smaller->insuredPage : 0);
    goals.note(at + QStringLiteral("keys typed and taken back (\"%1\"): median %2 ms").arg(Word).arg(f.keyMedian, 0, 'f', 2));
    goals.below(at + QStringLiteral("every key's work (the slowest: %1)").arg(f.slowestKey), f.keyWorst, 100,
                QStringLiteral("ms"));
    goals.below(at + QStringLiteral("Backspace held down, every key's work"), f.heldWorst, 100, QStringLiteral("ms"));
    if (smaller) {
        goals.atMost(at + QStringLiteral("median key / at 150000 reports"), f.keyMedian / smaller->keyMedian, 2);
        goals.atMost(at + QStringLiteral("slowest key / at 150000 reports"), f.keyWorst / smaller->keyWorst, 2);
    }
    goals.below(at + QStringLiteral("peak memory"), f.peakMb, 120, QStringLiteral("MB"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    const int runs = runsFromArgs(argc, argv, 11);
    BenchGoals goals(QStringLiteral("Open Report over an office's final reports (medians of %1 runs)").arg(runs));
    const SizeFigures office = measure(150000, runs);
    goalsOf(goals, 150000, office, nullptr);
    const SizeFigures large = measure(500000, runs);
    goalsOf(goals, 500000, large, &office);
    return goals.finish();
}
