// Carries a spot report of an office with 150,000 reports (100 damage lines, 40 photo rows, its
// vehicle register row) over into a new final report, against the plain SQL a minimal program
// needs for the same rows: the report row and the vehicle row copied, the final numbers and the
// depreciation row written, in one transaction. The two sides run in alternating runs on the
// same database; each run makes another final report.
// Goal: the conversion at most 3 times its plain SQL (medians).
#include "BenchGoals.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"
#include "motor/SpotToFinal.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/TableInfo.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr qint32 Spot = 15000; // a spot report in the middle of the office's numbers
constexpr int DamageLines = 100;
constexpr int PhotoRows = 40;

// An unexpected result code ends the whole process with exit code 2, so a failed statement never
// enters the figures as a quick one.
void check(sqlite3* db, int rc, int expected)
{
    if (rc != expected) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
}

// Goes straight to SQLite's C interface. The UTF-8 copy is a named local because constData()
// points into it for the length of the call.
void run(sqlite3* db, const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    check(db, sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
}

// Both UPDATEs change a row that must already exist, so the office has to be filled and DbCon()
// connected first; an UPDATE that matches no row succeeds without a word.
void storeSpotReport(Connection& db)
{
    // One transaction holds all 142 statements (2 updates, 100 damage lines, 40 photo rows), so
    // they are committed once and together.
    Transaction tx(db);
    db.execute(QStringLiteral("UPDATE PolicyMaster SET PeriodFromdate = '2014-04-01', Dateandtimeofaccident = '2014-06-01', "
                              "dateofAlltmentofSurvey1 = '2014-06-02', Dateandtimeofsurvey1 = '2014-06-03' "
                              "WHERE Transactionno = ?"),
               {Spot});
    db.execute(QStringLiteral("UPDATE SpotFinalRegister SET dateofregistration = '2012-06-01', Modlno = 1 WHERE Transactionno = ?"),
               {Spot});
    for (int i = 1; i <= DamageLines; ++i)
        db.execute(QStringLiteral("INSERT INTO SpotSheet3 (Transactionno, SRNO, Heading, Description, DescriptionRTF, "
                                  "HeadingNumber) VALUES (?, ?, ?, ?, ?, ?)"),
                   {Spot, i, QStringLiteral("PART %1").arg(i), QStringLiteral("Dented and scratched on the left side"),
                    wordProcessorRtf(i, 1), i % 12 + 1});
    // The counter is padded to three digits: IMG_001.jpg to IMG_040.jpg.
    for (int i = 1; i <= PhotoRows; ++i)
        db.execute(QStringLiteral("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (?, ?, ?)"),
                   {Spot, QStringLiteral("SPOT_%1").arg(Spot), QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'))});
    tx.commit();
}

// Builds the quoted, comma-separated list of a table's columns without its key, as the copied row
// needs a number of its own. The same list serves as INSERT target and SELECT source, which keeps
// the values in their columns.
QString columnsBut(const QString& table)
{
    const TableInfo& info = DbCon().tableInfo(table);
    QStringList columns;
    for (int i = 0; i < info.columnCount(); ++i)
        if (info.column(i).name.compare(QStringLiteral("Transactionno"), Qt::CaseInsensitive) != 0)
            columns << u'"' + info.column(i).name + u'"';
    return columns.join(QStringLiteral(", "));
}

// The same rows by hand: next numbers, the two copies, the final values, the depreciation row.
double plainSqlMs(sqlite3* db, const QString& policyColumns, const QString& vehicleColumns)
{
    QElapsedTimer timer;
    timer.start();
    // The later statements find the new report as the highest Transactionno, which holds only
    // while no other writer can add a report in between.
    run(db, QStringLiteral("BEGIN"));
    // arg() replaces both places of %1 with the column list. The subquery reads the highest number
    // before the new row exists, so a highest of 150000 would give 150001.
    run(db, QStringLiteral("INSERT INTO PolicyMaster (Transactionno, %1) SELECT (SELECT MAX(Transactionno) + 1 FROM "
                           "PolicyMaster), %1 FROM PolicyMaster WHERE Transactionno = %2")
                .arg(policyColumns)
                .arg(Spot));
    // No + 1 here: the report row is already in, so the highest number is its own. Run before that
    // INSERT, this would pick another report's number.
    run(db, QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno, %1) SELECT (SELECT MAX(Transactionno) FROM "
                           "PolicyMaster), %1 FROM SpotFinalRegister WHERE Transactionno = %2")
                .arg(vehicleColumns)
                .arg(Spot));
    // IFNULL makes the first final report number 1. SET expressions see the row as it was before
    // the UPDATE, so the copy counts in this MAX by its copied Shiftto, not by the 'FIN' being
    // set.
    run(db, QStringLiteral("UPDATE PolicyMaster SET ReportDate = '2015-01-05', Reportno = (SELECT IFNULL(MAX(Reportno), 0) + 1 "
                           "FROM PolicyMaster WHERE Shiftto = 'FIN'), Reporttext = 'MF-1/2014', PolicyCode = 1, "
                           "Shiftto = 'FIN', Reciptno = 0, CloseReport = 0, Issubmit = 0, SubmisionDate = NULL "
                           "WHERE Transactionno = (SELECT MAX(Transactionno) FROM PolicyMaster)"));
    // Exactly one FinalSheet2 row per run, which main() counts afterwards.
    run(db, QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep) SELECT MAX(Transactionno), 15 FROM PolicyMaster"));
    // The commit lies inside the timed span, as its cost is part of the work compared.
    run(db, QStringLiteral("COMMIT"));
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 15);
    BenchGoals goals(QStringLiteral("Spot report to final report"));

    test::TestProgramFolder folder;
    OfficeData office;
    office.reports = 150000;
    office.fill(folder.databasePath());
    folder.connect();
    storeSpotReport(DbCon());
    goals.note(QStringLiteral("%1 reports; the spot report %2 with %3 damage lines and %4 photo rows")
                   .arg(office.reports)
                   .arg(Spot)
                   .arg(DamageLines)
                   .arg(PhotoRows));

    // A second connection to the same file for the plain side. Declared after the folder, it is
    // destroyed before it. The raw handle belongs to it, so it must stay open while plainSqlMs()
    // runs.
    Connection own;
    own.open(folder.databasePath());
    sqlite3* raw = sqliteHandleOf(own.database());
    // Both column lists are read once, ahead of the runs, so looking up the schema does not count
    // against the plain side.
    const QString policyColumns = columnsBut(QStringLiteral("PolicyMaster"));
    const QString vehicleColumns = columnsBut(QStringLiteral("SpotFinalRegister"));
    const int before = DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM FinalSheet2")).toInt();
    // The plain SQL has to be the first side: ratio() divides the second median by the first,
    // which gives conversion over plain SQL.
    const PairedTimes times = alternate(
        runs, [&] { return plainSqlMs(raw, policyColumns, vehicleColumns); },
        [&] {
            return timeMs([] { SpotToFinal::convert(Spot, QDate(2014, 12, 20), QDate(2015, 1, 5)); });
        });
    // Each side adds one row per run, so 15 runs must add 30. Taking the earlier count off leaves
    // out rows that were there before, and a side that wrote nothing is caught here instead of
    // passing as fast.
    const int made = DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM FinalSheet2")).toInt() - before;
    if (made != 2 * runs) {
        std::fprintf(stderr, "%d final reports made, not %d\n", made, 2 * runs);
        return 2;
    }
    goals.note(QStringLiteral("conversion %1 ms, plain SQL %2 ms (medians of %3)")
                   .arg(times.secondMedian(), 0, 'f', 2)
                   .arg(times.firstMedian(), 0, 'f', 2)
                   .arg(runs));
    goals.atMost(QStringLiteral("the conversion over its plain SQL"), times.ratio(), 3);
    return goals.finish();
}
