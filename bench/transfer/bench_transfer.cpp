// A final report of an office's database, with 500 assessment lines, 100 bill-check lines and 80
// photo rows, exported to a transfer file and imported into a second office's database (both
// offices of 150,000 reports), each
// side against SQLite's own INSERT ... SELECT of the same rows through an attached file, in
// alternating runs on the real disk (VESK_BENCH_TRANSFER_DIR, else /tmp).
// Goals: the export at most 2 times SQLite's copy, the import at most 3 times (medians).
#include "BenchGoals.h"
#include "OfficeData.h"
#include "TestProgramFolder.h"
#include "TransferRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "transfer/AttachedFile.h"
#include "transfer/ReportExport.h"
#include "transfer/ReportImport.h"
#include "transfer/TransferCheck.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferKinds.h"
#include "transfer/TransferSql.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

using namespace vesk;
using namespace vesk::bench;

namespace {

// fillReport, both exports and the update in main use this number, which must lie within 1 to
// OfficeReports for the report to exist.
constexpr qint32 Report = 2001;
constexpr int OfficeReports = 150000;

QString benchFolder()
{
    const QString dir = qEnvironmentVariable("VESK_BENCH_TRANSFER_DIR", QStringLiteral("/tmp/vesk-bench-transfer"));
    // Deletes all that the folder holds, so the environment variable must name one whose contents
    // can be lost.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

// The report's rows: an estimate's assessment lines, bill-check lines pointing at them, photographs.
void fillReport(Connection& db, const TransferKind& kind)
{
    // Must come first: the bill-check rows are selected from these lines and take over their
    // Auttran. It also commits a transaction of its own before the one below begins.
    OfficeData().fillAssessment(db, Report, 500);
    Transaction tx(db);
    // Bill-check and photo rows are written only if the transfer kind lists their tables.
    for (const TransferTable& t : kind.tables) {
        const QString name = t.name;
        if (name == "FinalBillcheck") {
            db.execute("INSERT INTO FinalBillcheck (Transactionno, Auttran, groupcode, PartLabour, Description, NilDep) "
                       "SELECT Transactionno, Auttran, groupcode, PartLabour, Description, NilDep FROM Assessment "
                       "WHERE Transactionno = ? ORDER BY Auttran LIMIT 100",
                       {Report});
        } else if (name == "phototransaction") {
            for (int i = 0; i < 80; ++i)
                db.execute("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (?, ?, ?)",
                           {Report, QStringLiteral("FINAL_%1").arg(Report), QStringLiteral("IMG_%1.jpg").arg(4000 + i)});
        }
    }
    db.execute("INSERT OR IGNORE INTO FinalSheet2 (Transactionno) VALUES (?)", {Report});
    db.execute("INSERT OR IGNORE INTO SpotFinalRegister (Transactionno, Modlno) VALUES (?, 1)", {Report});
    tx.commit();
}

// SQLite's own copy of the report's rows into an attached empty file.
double sqliteExport(const QString& file, const TransferKind& kind)
{
    // QFile::copy does not overwrite, so the file of the previous run has to go first. Both steps
    // stay outside the measured time.
    QFile::remove(file);
    QFile::copy(TransferFile::templatePath(), file);
    QElapsedTimer clock;
    clock.start();
    AttachedFile attached(DbCon(), file, AttachedFile::Mode::ReadWrite);
    Transaction tx;
    for (const TransferTable& t : kind.tables) {
        // A table is cut down to the report by its report column, or by its own condition with the
        // number written in place of the question mark; any other table is copied whole.
        const QString where = t.rows == TransferRows::Report ? QStringLiteral(" WHERE %1 = %2").arg(t.reportColumn).arg(Report)
                            : t.rows == TransferRows::Selected ? QStringLiteral(" WHERE ") + QString(t.where).replace("?", QString::number(Report))
                                                               : QString();
        DbCon().execute(QStringLiteral("CREATE TABLE xfer.%1 AS SELECT * FROM main.%1%2").arg(t.name, where));
    }
    // Commits before detaching, since SQLite refuses to detach a database while a transaction is
    // open. Both steps count in the time.
    tx.commit();
    attached.detach();
    return clock.nsecsElapsed() / 1e6;
}

// Times the whole call, to be compared with sqliteExport. The file left by the last run is the one
// that both imports read.
double programExport(const QString& file, const TransferKind& kind)
{
    QElapsedTimer clock;
    clock.start();
    ReportExport::write(DbCon(), kind, Report, file);
    return clock.nsecsElapsed() / 1e6;
}

// A fresh copy of the importing office's database for each run; the copy is not timed.
QString freshLocal(const QString& folder, const QString& localTemplate)
{
    const QString path = QDir(folder).filePath("local-run.mdb");
    QFile::remove(path);
    // A log left by the previous run belongs to the replaced database and must not be found beside
    // the new copy.
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    QFile::copy(localTemplate, path);
    return path;
}

// SQLite's own copy of the file's rows into the local tables, the report under a number of its
// own; the statements are written before the clock starts.
double sqliteImport(const QString& path, const QString& file, const TransferKind& kind)
{
    Connection db;
    db.open(path);
    QStringList copies;
    for (const TransferTable& t : kind.tables) {
        if (!t.imported)
            continue;
        const TableInfo& info = db.tableInfo(t.name);
        QStringList columns;
        // Leaves out a column that is an alias of the rowid, so that SQLite gives new numbers and
        // the rows cannot collide with local ones. The report column stays in even if it is such
        // an alias, because its value is set below.
        for (int i = 0; i < info.columnCount(); ++i)
            if (!info.column(i).rowidAlias || info.column(i).name.compare(t.reportColumn, Qt::CaseInsensitive) == 0)
                columns << info.column(i).name;
        const QString list = TransferSql::columnList(columns);
        QString values = list;
        // Only the selected values change, not the list of target columns. 900000 lies above the
        // 150000 reports of the local office, so it is free. The replacement looks for the exact
        // quoted name, so reportColumn must be spelled as in the schema.
        values.replace(TransferSql::quoted(t.reportColumn), QStringLiteral("900000"));
        copies << QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM xfer.%1").arg(t.name, list, values);
    }
    QElapsedTimer clock;
    clock.start();
    // Attaching, copying, committing and detaching are timed; opening the database and reading its
    // table layout are not.
    AttachedFile attached(db, file, AttachedFile::Mode::ReadOnly);
    Transaction tx(db);
    for (const QString& copy : copies)
        db.execute(copy);
    tx.commit();
    attached.detach();
    return clock.nsecsElapsed() / 1e6;
}

// Opens the database before the clock starts, as sqliteImport does, but counts the making of the
// CheckedTransferFile, a step that SQLite's plain copy has no equal of.
double programImport(const QString& path, const QString& file)
{
    Connection db;
    db.open(path);
    QElapsedTimer clock;
    clock.start();
    CheckedTransferFile attached(db, file);
    ReportImport::add(db, attached.contents(), ImportChoice{1, 1, 1, 1});
    attached.detach();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 31);
    const QString folder = benchFolder();
    // Set before the template and the databases are made, so that a lookup of the program folder
    // leads to the bench folder.
    qputenv("VESK_HOME", folder.toLocal8Bit());
    QDir(folder).mkpath("Data");
    TransferFile::createTemplate(TransferFile::templatePath());

    const QString database = QDir(folder).filePath("Data/VireRava.mdb");
    test::TestProgramFolder::makeDatabase(database);
    Schema::openDatabase(DbCon(), database);
    OfficeData office;
    office.reports = OfficeReports;
    office.fill(DbCon());
    // OfficeData writes every third report as a spot report, and 2001 = 3 x 667 is one of them;
    // this makes it a final one, as the motorFinal kind needs.
    DbCon().execute("UPDATE PolicyMaster SET Shiftto = 'MOT', PolicyCode = 1 WHERE Transactionno = ?", {Report});
    const TransferKind kind = TransferKinds::motorFinal();
    fillReport(DbCon(), kind);

    BenchGoals goals(QStringLiteral("Transfer of a final report with 500 assessment, 100 bill-check and 80 photo rows, "
                                    "offices of %1 reports (medians of %2 runs)")
                         .arg(OfficeReports)
                         .arg(runs));
    const QString ownFile = QDir(folder).filePath("sqlite.mdb");
    const QString file = QDir(folder).filePath("FINAL_Report.mdb");
    // The first of each pair is SQLite's copy and the second the program's; firstMedian and
    // secondMedian below follow that order. The exports must come before the imports, which need
    // the finished file.
    const PairedTimes exports = alternate(runs, [&] { return sqliteExport(ownFile, kind); },
                                          [&] { return programExport(file, kind); });
    goals.note(QStringLiteral("export: SQLite's copy %1 ms, the program's %2 ms")
                   .arg(exports.firstMedian(), 0, 'f', 2)
                   .arg(exports.secondMedian(), 0, 'f', 2));
    goals.atMost(QStringLiteral("export time ratio"), exports.ratio(), 2.0);

    const QString localTemplate = QDir(folder).filePath("local.mdb");
    test::TestProgramFolder::makeDatabase(localTemplate);
    {
        Connection local;
        Schema::openDatabase(local, localTemplate);
        // The second office has the same report numbers, 2001 included, so the incoming report has
        // to get another one.
        OfficeData other;
        other.reports = OfficeReports;
        other.fill(local);
        // freshLocal copies local.mdb alone, so rows still in the write-ahead log would be missing
        // from the copies.
        local.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // freshLocal runs while the arguments are evaluated, before the import starts its clock, and
    // gives both sides an untouched database each time.
    const PairedTimes imports = alternate(runs, [&] { return sqliteImport(freshLocal(folder, localTemplate), file, kind); },
                                          [&] { return programImport(freshLocal(folder, localTemplate), file); });
    goals.note(QStringLiteral("import: SQLite's copy %1 ms, the program's %2 ms")
                   .arg(imports.firstMedian(), 0, 'f', 2)
                   .arg(imports.secondMedian(), 0, 'f', 2));
    goals.atMost(QStringLiteral("import time ratio"), imports.ratio(), 3.0);
    DbCon().close();
    return goals.finish();
}
