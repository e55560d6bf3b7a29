/*
 * Exports reports to transfer files, damages some of them, and imports them into installations
 * whose reports and masters have other numbers. The direct path is importInto: the file is checked
 * and attached, its contents go to ReportImport, and it is detached; other tests drive the import
 * window with scripted answers. The target is either the bare database from openLocal or a
 * TestProgramFolder behind DbCon(). Refused, failed and killed imports are judged by comparing row
 * counts, photo folder and Data folder with those before. Tests that kill a child process close
 * their database connection before forking.
 */
#include "FinalReportFixture.h"
#include "LayoutRuns.h"
#include "PacedTyping.h"
#include "TransferFiles.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "common/AppState.h"
#include "photos/PhotoImage.h"
#include "photos/PhotoPaths.h"
#include "platform/core/ProgramFolder.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "platform/reportengine/Report.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/ImportListing.h"
#include "transfer/ImportReport.h"
#include "transfer/ImportWorkingCopy.h"
#include "transfer/ReportImport.h"
#include "transfer/TransferCheck.h"
#include "transfer/TransferKinds.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace vesk;

namespace {

using transferrows::rowsOf;

// The columns of a table that travel unchanged: all but its report number, row number, masters and links.
QString plainColumns(Connection& db, const TransferTable& t)
{
    QStringList names;
    const TableInfo& info = db.tableInfo(t.name);
    for (int i = 0; i < info.columnCount(); ++i) {
        const ColumnInfo& c = info.column(i);
        const QString n = c.name.toLower();
        // Link columns hold row keys of other tables, and an import gives those new values, so
        // they cannot be compared as they are.
        bool linked = false;
        for (const TransferColumnLink& l : t.links)
            linked = linked || l.column.toLower() == n;
        if (c.rowidAlias || linked || n == t.reportColumn.toLower() || n == t.rowKey.toLower() || n == "companycode"
            || n == "branchautocode" || n == "makeno" || n == "modlno")
            continue;
        names << QLatin1Char('"') + c.name + QLatin1Char('"');
    }
    // A table with no plain column gives one constant for each row, so the comparison still checks
    // the number of rows.
    return names.isEmpty() ? QStringLiteral("'a row'") : names.join(", ");
}

// The local installation the file is imported into: its own reports and masters, under other numbers.
struct Local
{
    QString path;
    Connection db;
};

// Masters that match the file's by name under other numbers: the file has 1, this database 5.
// 'INSURER 1' differs from 'Insurer 1' only in case. Office 6 has the same address as office 5 but
// belongs to the other insurer, so a match by address alone would not tell them apart. Report 40
// makes 41 the next number, which many tests expect.
void fillLocal(Connection& db)
{
    db.execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (5, 'INSURER 1'), (6, 'Other insurer')");
    db.execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1) VALUES "
               "(5, 5, 'DO', 'Divisional Office', 'Office 1'), (6, 6, 'DO', 'Divisional Office', 'Office 1')");
    db.execute("INSERT INTO Make (Makeno, Make) VALUES (5, 'Make 1')");
    db.execute("INSERT INTO Model (Modlno, Makeno, Model) VALUES (5, 5, 'Model 1')");
    db.execute("INSERT INTO PolicyMaster (Transactionno, Shiftto, PolicyCode, Reporttext) VALUES (40, 'MOT', 1, 'L-40')");
    db.execute("INSERT INTO Assessment (Transactionno, Description) VALUES (40, 'A local line')");
}

ImportResult importInto(Connection& db, const QString& file, const ImportChoice& choice, qint32 update = 0,
                        const ReportImport::Progress& progress = {})
{
    // Checks the file and attaches it to db, or throws before any row is written. Its contents are
    // used by both calls below, so it has to stay attached until they return.
    CheckedTransferFile attached(db, file);
    const TransferContents& contents = attached.contents();
    // An update number of 0 means add: a new report number is given. Any other value names the
    // local report whose rows are replaced.
    ImportResult r = update ? ReportImport::update(db, contents, choice, update, progress)
                            : ReportImport::add(db, contents, choice, progress);
    // Reached only when the import went through. After an exception the attachment ends as the
    // object leaves scope, which aFailedCopyRollsEverythingBack checks.
    attached.detach();
    return r;
}

// Insurer, office, make and model in that order, each with the number 5 that fillLocal gives it.
const ImportChoice localMasters{5, 5, 5, 5};

// The import run in another process on the database at path and killed there as it reports
// step after, as a power cut would kill it; true when it died so.
bool importKilledAt(const QString& path, const QString& file, int after)
{
    // The child opens a connection of its own, since a SQLite connection must not be used across a
    // fork; the callers close theirs first.
    const pid_t child = fork();
    if (child == 0) {
        try {
            Connection db;
            db.open(path);
            // SIGKILL cannot be caught, so the child dies inside the progress call: no destructor
            // runs, no transaction is rolled back and no file is removed.
            importInto(db, file, localMasters, 0, [after](int done, int) {
                if (done == after)
                    ::raise(SIGKILL);
            });
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    // An import that fails exits with 1, and one that ends before reaching the step exits with 0.
    // Both give false, so a test cannot pass without the kill having happened.
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY leaves only this helper: the test is recorded as failed, but the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A click on an option button's circle.
void choose(QRadioButton* option)
{
    // The centre of a button wider than its text can lie outside the part that takes clicks.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace

// Each test writes its transfer file into m_out, which lives as long as the test object. Tests
// that need photo folders, the window or a Data folder set up a TestProgramFolder; the others use
// m_local.
class TestReportImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;
    QString m_localPath;
    // The connection to the importing database; empty in tests that work through DbCon().
    std::unique_ptr<Connection> m_local;

    void openLocal()
    {
        // A random number in the name gives each call a new database, also when one test calls
        // this twice.
        m_localPath = m_out.filePath(QStringLiteral("local-%1.mdb").arg(QRandomGenerator::global()->generate()));
        test::TestProgramFolder::makeDatabase(m_localPath);
        // Replacing the pointer closes the connection an earlier call had opened.
        m_local = std::make_unique<Connection>();
        Schema::openDatabase(*m_local, m_localPath);
        fillLocal(*m_local);
    }

private Q_SLOTS:
    void cleanup()
    {
        // Closes the database after every test and data row; its file stays until m_out is
        // removed.
        m_local.reset();
    }

    void aRoundTripGivesTheSameReport_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("policyCode");
        // The photo folder expected for the imported report: the kind's prefix and the new number
        // 41.
        QTest::addColumn<QString>("folder");
        QTest::newRow("final") << "MOT" << 1 << "FINAL_41";
        QTest::newRow("spot") << "SPO" << 2 << "SPOT_41";
        QTest::newRow("re-inspection") << "RIN" << 3 << "REIN_41";
        QTest::newRow("theft opinion") << "OPI" << 4 << "THEFT_41";
        QTest::newRow("investigation") << "INV" << 5 << "INV_41";
        QTest::newRow("miscellaneous") << "MIS" << 6 << "MIS_41";
        QTest::newRow("engineering") << "ENG" << 7 << "ENG_41";
        QTest::newRow("fire") << "FIR" << 8 << "FIR_41";
    }
    void aRoundTripGivesTheSameReport()
    {
        QFETCH(QString, code);
        QFETCH(int, policyCode);
        QFETCH(QString, folder);
        const TransferKind kind = TransferKinds::forShiftto(code);
        const QString file = m_out.filePath("round.mdb");
        // The result has to stay in scope although only its file is read: its program folder is
        // the database behind DbCon(), which plainColumns asks below.
        transferfiles::Exported from = transferfiles::exportReport(kind, policyCode, file);
        openLocal();
        Connection& local = *m_local;
        // A heading of the file's already here, under a number of its own.
        const bool headings = kind.table("HeadingMaster");
        // The file's report 7 has headings 7/0, 7/1 and 7/2. The second one exists here as number
        // 60 and has to be reused, while the other two have to be added.
        if (headings)
            local.execute("INSERT INTO HeadingMaster (HedId, Heading, Shiftto) VALUES (60, 'Heading 7/1', ?)", {code});
        Connection source;
        source.open(file);
        // A kind without a vehicle has no make and model to choose, so both stay 0.
        const ImportChoice choice = kind.hasVehicle ? localMasters : ImportChoice{5, 5, 0, 0};
        const ImportResult added = importInto(local, file, choice);
        // fillLocal's highest report is 40, so the added one is 41.
        QCOMPARE(added.transactionno, 41);

        const QList<std::pair<QString, qint32>> masters{
            {"Companycode", choice.company}, {"Branchautocode", choice.office}, {"Makeno", choice.make}, {"Modlno", choice.model}};
        for (const TransferTable& t : kind.tables) {
            if (!t.imported)
                continue;
            // One statement serves both sides: number 7 is bound for the file and 41 for the local
            // database. The column list comes from the exporting installation.
            const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(plainColumns(DbCon(), t), t.name, t.reportColumn);
            const QStringList exported = rowsOf(source, sql, {7});
            // An empty table on both sides would compare equal without testing anything.
            QVERIFY2(!exported.isEmpty(), qPrintable(t.name));
            QCOMPARE(rowsOf(local, sql, {41}), exported);
            // Wherever a table has a master column, its rows must all carry the number chosen here
            // and not the file's 1.
            for (const auto& [master, chosen] : masters)
                if (local.tableInfo(t.name).indexOf(master) >= 0)
                    QCOMPARE(rowsOf(local, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = 41").arg(master, t.name, t.reportColumn)),
                             QStringList{QString::number(chosen)});
        }
        QCOMPARE(rowsOf(local, "SELECT DISTINCT Pathname FROM phototransaction WHERE Transactionno = 41"), QStringList{folder});
        // The receipt number starts at 0, the photo folder is stored with a leading backslash, and
        // ExportId keeps the number 7 that the report had where it was exported.
        QCOMPARE(rowsOf(local, "SELECT Reciptno, Photofolder, ExportId FROM PolicyMaster WHERE Transactionno = 41"),
                 QStringList{"0|\\" + folder + "|7"});
        if (kind.table("FinalBillcheck")) {
            // Each bill-check line points at the new key of the assessment line it pointed at.
            const QString pairs = "SELECT b.Description, a.Description FROM FinalBillcheck b JOIN Assessment a "
                                  "ON a.Auttran = b.Auttran WHERE b.Transactionno = ?";
            QCOMPARE(rowsOf(local, pairs, {41}), rowsOf(source, pairs, {7}));
            // Three pairs, one for each bill-check line. Without the count, joins that find
            // nothing on either side would pass as equal.
            QCOMPARE(rowsOf(local, pairs, {41}).size(), 3);
        }
        if (headings) {
            // Each narrative line under the heading of its text: the local one, else one added.
            const QString pairs = "SELECT t.Description, h.Heading, h.Shiftto FROM MachEleTran t JOIN HeadingMaster h "
                                  "ON h.HedId = t.HedId WHERE t.Transactionno = ?";
            QCOMPARE(rowsOf(local, pairs, {41}), rowsOf(source, pairs, {7}));
            QCOMPARE(rowsOf(local, pairs, {41}).size(), 3);
            // The text is there once and still under 60: the file's heading was matched to it and
            // not added a second time.
            QCOMPARE(rowsOf(local, "SELECT HedId FROM HeadingMaster WHERE Heading = 'Heading 7/1'"), QStringList{"60"});
        }

        // Imported again against that report: its rows are replaced, its number and receipt kept.
        local.execute("UPDATE PolicyMaster SET Reciptno = 9, CloseReport = 1 WHERE Transactionno = 41");
        const QString before = transferfiles::rowCounts(local);
        QCOMPARE(importInto(local, file, choice, 41).transactionno, 41);
        // Equal counts in every table show that the old rows were removed before the new ones
        // came, and that headings and masters were found again and not doubled.
        QCOMPARE(transferfiles::rowCounts(local), before);
        QCOMPARE(rowsOf(local, "SELECT Reciptno, CloseReport FROM PolicyMaster WHERE Transactionno = 41"), QStringList{"9|1"});
        // The other report in the same tables keeps its line, so the update deletes by report
        // number.
        QCOMPARE(rowsOf(local, "SELECT Description FROM Assessment WHERE Transactionno = 40"), QStringList{"A local line"});
    }

    // Each row names the SQL run on a good file and a part of the message expected. Each statement
    // does one kind of damage, so the message tells which check refused the file.
    void aFileThatFailsTheCheckChangesNothing_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("another program's file") << QStringList{"PRAGMA application_id = 0"} << "not a transfer file of this program";
        QTest::newRow("the program's database") << QStringList{"PRAGMA application_id = 1447383883"} << "a database of the program";
        QTest::newRow("newer version") << QStringList{"PRAGMA user_version = 999"} << "newer version";
        QTest::newRow("last table missing") << QStringList{"DROP TABLE FBCTaxTrn"} << "lacks the table FBCTaxTrn";
        QTest::newRow("column missing") << QStringList{"ALTER TABLE Assessment DROP COLUMN Description"}
                                        << "Assessment lacks the column Description";
        // SQLite keeps a text that does not read as a number even in a numeric column, so the
        // column's type alone does not stop such a value.
        QTest::newRow("text in a number") << QStringList{"UPDATE Assessment SET Estimated = 'abc'"}
                                          << "Assessment.Estimated holds a value that is not a number";
        // The printf call gives the letter x 200 times.
        QTest::newRow("text too long") << QStringList{"UPDATE FinalBillcheck SET PartLabour = printf('%.200c', 'x')"}
                                       << "FinalBillcheck.PartLabour holds a value that is not a text of at most";
        QTest::newRow("not a date") << QStringList{"UPDATE PolicyMaster SET ReportDate = '12/03/2024'"}
                                    << "PolicyMaster.ReportDate holds a value that is not a date";
        QTest::newRow("not a yes or no") << QStringList{"UPDATE Assessment SET DELITM = 2"}
                                         << "Assessment.DELITM holds a value that is not a yes or no";
        // 1e300 is a valid double but far above the largest single-precision number, about 3.4e38,
        // and so cannot be stored in a column of that kind.
        QTest::newRow("beyond single precision") << QStringList{"UPDATE Assessment SET Estimated = 1e300"}
                                                 << "Assessment.Estimated holds a value that is not a number";
        QTest::newRow("bytes in a memo") << QStringList{"UPDATE Assessment SET Description = x'00ff'"}
                                         << "Assessment.Description holds a value that is not a text";
        // 5000000000 is above 2147483647, the largest whole number of 32 bits with a sign; SQLite
        // itself stores up to 64 bits.
        QTest::newRow("64-bit number") << QStringList{"UPDATE LossAssess SET LossId = 5000000000"}
                                       << "LossAssess.LossId holds a value that is not a whole number of 32 bits";
        // Several bad values: the first row's, and in it the first column's.
        QTest::newRow("bad values on two lines")
            << QStringList{"UPDATE Assessment SET Estimated = 'abc' WHERE rowid = (SELECT max(rowid) FROM Assessment)",
                           "UPDATE Assessment SET DELITM = 2 WHERE rowid = (SELECT min(rowid) FROM Assessment)"}
            << "Assessment.DELITM holds a value that is not a yes or no";
        // Both values are bad in the same row, so the column that comes first in the table is
        // named, whatever the order in the UPDATE.
        QTest::newRow("two bad values on one line") << QStringList{"UPDATE Assessment SET DELITM = 2, Estimated = 'abc'"}
                                                    << "Assessment.Estimated holds a value that is not a number";
        // All lines get the same key. Bill-check lines refer to assessment lines by Auttran, so
        // with a shared key it would be open which line they mean.
        QTest::newRow("two lines of one number") << QStringList{"UPDATE Assessment SET Auttran = 3"}
                                                 << "Assessment numbers two rows alike";
        QTest::newRow("two reports") << QStringList{"INSERT INTO PolicyMaster SELECT * FROM PolicyMaster"}
                                     << "does not hold exactly one report";
        QTest::newRow("unknown kind") << QStringList{"UPDATE PolicyMaster SET Shiftto = 'XYZ'"} << "unknown kind 'XYZ'";
        // A file is refused for holding a trigger at all, whatever the trigger does.
        QTest::newRow("a trigger") << QStringList{"CREATE TRIGGER t AFTER INSERT ON Make BEGIN SELECT 1; END"}
                                   << "holds the trigger t";
        QTest::newRow("a view") << QStringList{"CREATE VIEW v AS SELECT 1"} << "holds the view v";
        // The table may hold one row for a report; copying it onto itself makes two.
        QTest::newRow("too many rows") << QStringList{"INSERT INTO FinalSheet2 SELECT * FROM FinalSheet2"}
                                       << "FinalSheet2 holds 2 rows";
        QTest::newRow("a table without row ids")
            << QStringList{"DROP TABLE PhotoPath",
                           "CREATE TABLE PhotoPath (PhotoPathId INTEGER PRIMARY KEY, Transactionno INTEGER, Pathname TEXT) WITHOUT ROWID"}
            << "its table PhotoPath has no row ids";
        // Of two computed columns, the first of the table's.
        QTest::newRow("computed columns")
            << QStringList{"DROP TABLE PhotoPath",
                           "CREATE TABLE PhotoPath (PhotoPathId INTEGER, Transactionno INTEGER, Pathname TEXT, "
                           "Zed INTEGER GENERATED ALWAYS AS (Transactionno * 2) VIRTUAL, "
                           "Abc INTEGER GENERATED ALWAYS AS (Transactionno * 3) STORED)"}
            << "its table PhotoPath has a computed column Zed";
        QTest::newRow("tables without row ids") << QStringList{"CREATE TABLE \"Zz\" (a INTEGER PRIMARY KEY) WITHOUT ROWID",
                                                              "CREATE TABLE \"\" (a INTEGER PRIMARY KEY) WITHOUT ROWID"}
                                                << "its table  has no row ids";
        QTest::newRow("no value where one is required") << QStringList{"UPDATE PolicyMaster SET IsDigitalPhoto = NULL"}
                                                        << "PolicyMaster.IsDigitalPhoto holds no value";
        // Of two required columns empty on different lines, the table's first.
        QTest::newRow("no value in two columns")
            << QStringList{"UPDATE Assessment SET SupraceDescrip = NULL WHERE rowid = (SELECT min(rowid) FROM Assessment)",
                           "UPDATE Assessment SET DELITM = NULL WHERE rowid = (SELECT max(rowid) FROM Assessment)"}
            << "Assessment.DELITM holds no value";
        // The export wrote tax types 1, 2 and 3 for the three lines. Made all 1, they would break
        // a unique key of the local table, and the check finds this before anything is copied.
        QTest::newRow("rows alike in a unique key") << QStringList{"UPDATE AssTaxTran SET TaxType = 1"}
                                                    << "AssTaxTran holds two rows alike in TaxType";
        // The value has the shape of a date, so a check of the pattern alone would let it through.
        QTest::newRow("month 13") << QStringList{"UPDATE PolicyMaster SET ReportDate = '2024-13-45'"}
                                  << "PolicyMaster.ReportDate holds a value that is not a date";
        // Month and day are each within their usual range; only the calendar shows that there is
        // no such day.
        QTest::newRow("30 February") << QStringList{"UPDATE PolicyMaster SET PeriodFromdate = '2024-02-30'"}
                                     << "PolicyMaster.PeriodFromdate holds a value that is not a date";
        QTest::newRow("year 0") << QStringList{"UPDATE PolicyMaster SET ReportDate = '0000-00-00'"}
                                << "PolicyMaster.ReportDate holds a value that is not a date";
        // A picture's header of 20000 x 20000 pixels.
        QTest::newRow("a picture over the limit")
            << QStringList{"INSERT INTO TransferPhoto VALUES ('FINAL_7', 'Huge.png', "
                           "x'89504e470d0a1a0a0000000d4948445200004e2000004e2008020000006c12d16e"
                           "000000004944415435af061e0000000049454e44ae426082')"}
            << "The photograph Huge.png is too large to open: 20000 x 20000 pixels";
        QTest::newRow("no picture") << QStringList{"INSERT INTO TransferPhoto VALUES ('FINAL_7', 'Note.jpg', x'00112233')"}
                                    << "its photograph Note.jpg is not a picture";
        QTest::newRow("photo table without its pictures") << QStringList{"ALTER TABLE TransferPhoto DROP COLUMN Picture"}
                                                          << "its table TransferPhoto lacks the column Picture";
        // The date part is valid, and the text after it has to be a time.
        QTest::newRow("a time that is none") << QStringList{"UPDATE PolicyMaster SET ReportDate = '2024-03-12 xx'"}
                                             << "PolicyMaster.ReportDate holds a value that is not a date";
    }
    void aFileThatFailsTheCheckChangesNothing()
    {
        QFETCH(QStringList, damage);
        QFETCH(QString, said);
        const QString file = m_out.filePath("damaged.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::execOnFile(file, damage);
        openLocal();
        const QString before = transferfiles::rowCounts(*m_local);
        // The error number and the text are both checked: every kind of damage is reported as an
        // unrecognised format, with its own reason.
        QVERIFY_VESK_ERROR_SAYING(importInto(*m_local, file, localMasters), ErrNo::UnrecognizedFormat, said);
        QCOMPARE(transferfiles::rowCounts(*m_local), before);
    }

    // A kind code in another case or with blanks is stored as the program's own.
    void aKindCodeIsStoredAsTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("inFile");
        QTest::addColumn<QString>("stored");
        // The file was exported as MOT. FIN is also accepted for it and is stored as itself in
        // capitals, not turned into MOT.
        QTest::newRow("lower case") << "fin" << "FIN";
        QTest::newRow("blanks") << " MOT " << "MOT";
        QTest::newRow("mixed") << "Mot" << "MOT";
    }
    void aKindCodeIsStoredAsTheProgramsOwn()
    {
        QFETCH(QString, inFile);
        QFETCH(QString, stored);
        const QString file = m_out.filePath("code.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::execOnFile(file, {QStringLiteral("UPDATE PolicyMaster SET Shiftto = '%1'").arg(inFile)});
        openLocal();
        CheckedTransferFile attached(*m_local, file);
        // The code is already brought into the program's form in the checked contents, before any
        // row is copied.
        QCOMPARE(attached.contents().shiftto, stored);
        const ImportResult added = ReportImport::add(*m_local, attached.contents(), localMasters);
        attached.detach();
        QCOMPARE(rowsOf(*m_local, "SELECT Shiftto FROM PolicyMaster WHERE Transactionno = ?", {added.transactionno}),
                 QStringList{stored});
    }

    // A file made before photographs travelled: the rows come, and the import says their pictures did not.
    void aFileWithoutPicturesStillImports()
    {
        const QString file = m_out.filePath("earlier.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::execOnFile(file, {QStringLiteral("DROP TABLE %1").arg(PhotoTransfer::TableName)});
        openLocal();
        const ImportResult added = importInto(*m_local, file, localMasters);
        // The three photo rows arrive without pictures: none is counted as placed, all three are
        // listed as left out, and the rows are stored all the same.
        QCOMPARE(added.photos, 0);
        QCOMPARE(added.photosLeftOut.size(), 3);
        QCOMPARE(m_local->scalar("SELECT count(*) FROM phototransaction WHERE Transactionno = ?", {added.transactionno}).toInt(), 3);
    }

    // The local tables' columns are kept from one import to the next only while their
    // definitions stay: a local column made a number since refuses the file's texts in it.
    void aChangedLocalTableIsCheckedAsItIsNow()
    {
        const QString file = m_out.filePath("twice.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        openLocal();
        // The first import goes through with the usual table definitions, which may be kept for
        // the next one.
        importInto(*m_local, file, localMasters);
        // A second, new local database, so the only difference in what the file is checked against
        // is the column changed below.
        openLocal();
        // Renaming moves the text column aside, and the statement after it adds a whole-number
        // column under the old name. The file's texts must now be refused there.
        m_local->execute("ALTER TABLE FinalBillcheck RENAME COLUMN PartLabour TO PartLabourBefore");
        m_local->execute("ALTER TABLE FinalBillcheck ADD COLUMN PartLabour INTEGER");
        const QString before = transferfiles::rowCounts(*m_local);
        QVERIFY_VESK_ERROR_SAYING(importInto(*m_local, file, localMasters), ErrNo::UnrecognizedFormat,
                                  "FinalBillcheck.PartLabour holds a value that is not a whole number of 32 bits");
        QCOMPARE(transferfiles::rowCounts(*m_local), before);
    }

    // The file's lock, held while it is checked and copied, goes with it: another connection
    // writes to it at once, after an import and after a refusal.
    void aFileIsLeftUnlocked_data()
    {
        QTest::addColumn<QStringList>("damage");
        // No damage, so the import goes through; the second row has the check refuse the file.
        QTest::newRow("imported") << QStringList{};
        QTest::newRow("refused") << QStringList{"UPDATE Assessment SET Estimated = 'abc'"};
    }
    void aFileIsLeftUnlocked()
    {
        QFETCH(QStringList, damage);
        const QString file = m_out.filePath("unlocked.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::execOnFile(file, damage);
        openLocal();
        try {
            importInto(*m_local, file, localMasters);
            // Reaching this line with damage means that the file should have been refused; the
            // catch below holds the opposite case.
            QVERIFY(damage.isEmpty());
        } catch (const VeskError& e) {
            QVERIFY2(!damage.isEmpty(), qPrintable(e.description()));
        }
        Connection other;
        other.open(file);
        // A write that succeeds only after waiting for a lock would pass without the clock; under
        // a second means there was no lock to wait for.
        QElapsedTimer clock;
        clock.start();
        other.execute("UPDATE Make SET Make = 'Written'");
        QVERIFY(clock.elapsed() < 1000);
    }

    void aTextIsMeasuredInLettersNotBytes()
    {
        const QString file = m_out.filePath("letters.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        // Ten letters, thirty bytes, in a column of ten.
        const QString tenLetters = QString::fromUtf8("\u0916\u0930\u094D\u091A\u0915\u0941\u0932\u0926\u0938\u0930");
        test::execOnFile(file, {QStringLiteral("UPDATE Assessment SET EQty = '%1'").arg(tenLetters)});
        openLocal();
        // Counted in bytes the text would be 30 long and refused in a column of ten; counted in
        // letters it fits exactly.
        QCOMPARE(importInto(*m_local, file, localMasters).transactionno, 41);
        QCOMPARE(rowsOf(*m_local, "SELECT DISTINCT EQty FROM Assessment WHERE Transactionno = 41"), QStringList{tenLetters});
    }

    // The step a failure comes at, by which the window names it.
    void aFailureTellsItsStep_data()
    {
        // The table and moment at which a trigger refuses the write; the text is put into the
        // CREATE TRIGGER statement below.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("update");
        QTest::addColumn<int>("step");
        QTest::newRow("a line of the add") << "BEFORE INSERT ON Assessment" << false << int(ReportImport::Step::CopyRows);
        QTest::newRow("the report's row of the add") << "BEFORE INSERT ON PolicyMaster" << false
                                                     << int(ReportImport::Step::CopyRows);
        // An update writes the report's own row by an insert as well, but under a step of its own,
        // so the same trigger gives UpdateReport here and CopyRows for an add.
        QTest::newRow("the report's row of the update") << "BEFORE INSERT ON PolicyMaster" << true
                                                        << int(ReportImport::Step::UpdateReport);
        QTest::newRow("a line of the update") << "BEFORE INSERT ON Assessment" << true << int(ReportImport::Step::CopyRows);
        // An update deletes the old lines before it copies the new ones, so a refused delete stops
        // it in the step that replaces rows.
        QTest::newRow("the rows replaced") << "BEFORE DELETE ON Assessment" << true << int(ReportImport::Step::ReplaceRows);
    }
    void aFailureTellsItsStep()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, update);
        QFETCH(int, step);
        const QString file = m_out.filePath("step.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        openLocal();
        // Made after openLocal, since fillLocal itself inserts into these tables and would be
        // refused.
        m_local->execute(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(trigger));
        CheckedTransferFile attached(*m_local, file);
        // Starts at a step that no data row expects, so the comparison at the end passes only if
        // the import has set it.
        ReportImport::Step at = ReportImport::Step::Prepare;
        try {
            // The update is made against report 40, the one fillLocal put there. The empty braces
            // stand for no progress function.
            if (update)
                ReportImport::update(*m_local, attached.contents(), localMasters, 40, {}, &at);
            else
                ReportImport::add(*m_local, attached.contents(), localMasters, {}, &at);
            QFAIL("the import went through");
        } catch (const VeskError& e) {
            QVERIFY2(e.description().contains("refused"), qPrintable(e.description()));
        }
        attached.detach();
        QCOMPARE(int(at), step);
    }

    // A master whose match by name fails is told and left unmatched; the others are matched.
    void aFailedMatchIsToldAndTheOthersGoOn()
    {
        const QString file = m_out.filePath("match.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        openLocal();
        CheckedTransferFile attached(*m_local, file);
        // The prefix main is needed because the attached file has a table Make too. The file
        // passed its check before this line, so only the matching meets the missing table.
        m_local->execute("ALTER TABLE main.Make RENAME TO MakeGone");
        int told = 0;
        // The listing is returned even though one match fails; the error goes to the function
        // passed in, which counts it.
        const ImportListing listing = ImportStore::read(*m_local, attached.contents(), [&](const VeskError&) { ++told; });
        attached.detach();
        m_local->execute("ALTER TABLE MakeGone RENAME TO Make");
        QCOMPARE(told, 1);
        // Insurer and office are still matched to 5, while the make stays 0, which means no local
        // one was found.
        QCOMPARE(listing.masters.at(0).localCode, 5);
        QCOMPARE(listing.masters.at(1).localCode, 5);
        QCOMPARE(listing.masters.at(2).localCode, 0);
    }

    void aFailedCopyRollsEverythingBack()
    {
        const QString file = m_out.filePath("late.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        openLocal();
        // The database refuses the last table's rows.
        m_local->execute("CREATE TRIGGER refuse BEFORE INSERT ON FBCTaxTrn BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Taken after the trigger is in place and before the import. The tables ahead of the last
        // have been filled by the time it refuses, so equal counts prove a rollback.
        const QString before = transferfiles::rowCounts(*m_local);
        try {
            importInto(*m_local, file, localMasters);
            QFAIL("the import went through");
        } catch (const VeskError& e) {
            QVERIFY2(e.description().contains("refused"), qPrintable(e.description()));
        }
        QCOMPARE(transferfiles::rowCounts(*m_local), before);
        // The file is attached under the name xfer; after the failure it has to be gone from the
        // connection, or it would stay open.
        QCOMPARE(m_local->scalar("SELECT count(*) FROM pragma_database_list WHERE name = 'xfer'").toInt(), 0);
    }

    void aKilledImportLeavesTheDatabaseAsItWas()
    {
        const QString file = m_out.filePath("killed.mdb");
        // 200 lines give the import enough steps to be well under way at step 20.
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file, 200);
        openLocal();
        const QString before = transferfiles::rowCounts(*m_local);
        // Closed before importKilledAt forks, as that function requires; the check below opens a
        // new connection.
        m_local->close();
        QVERIFY(importKilledAt(m_localPath, file, 20));
        Connection db;
        // Opening and reading the database lets SQLite discard what the killed transaction had not
        // committed; the counts must then be the old ones.
        db.open(m_localPath);
        QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QString("ok"));
        QCOMPARE(transferfiles::rowCounts(db), before);
    }

    void damagedFilesNeverCrashOrChangeTheDatabase()
    {
        const QString good = m_out.filePath("good.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, good, 20);
        openLocal();
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        // The fixed seed gives the same series of random numbers in each run, so a failing round
        // can be repeated.
        QRandomGenerator random(64);
        const QStringList mutations{
            "UPDATE Assessment SET Auttran = -Auttran",
            "UPDATE Assessment SET Auttran = Auttran + 9000000000",
            "UPDATE FinalBillcheck SET Auttran = 9223372036854775807",
            "UPDATE PolicyMaster SET Remark = zeroblob(20000000)",
            "UPDATE PolicyMaster SET Remark = printf('%.20000000c', 'r')",
            "UPDATE Assessment SET Description = x'00ff00ff'",
            "UPDATE PolicyMaster SET ReportDate = 'yesterday'",
            "UPDATE PolicyMaster SET Reportno = 1e300",
            "UPDATE PolicyMaster SET Transactionno = -1",
            "DROP TABLE PolicyMaster",
            "DELETE FROM PolicyMaster",
            "UPDATE PolicyMaster SET Shiftto = NULL",
            "ALTER TABLE phototransaction DROP COLUMN Pathname",
            "UPDATE phototransaction SET Pathname = '../../etc'",
            "UPDATE phototransaction SET Filename1 = '../../../../etc/passwd'",
            "UPDATE PolicyMaster SET IsDigitalPhoto = NULL",
            "UPDATE AssTaxTran SET TaxType = 1",
            "UPDATE PolicyMaster SET ReportDate = '2024-02-30'",
            "UPDATE PolicyMaster SET Periodtodate = '0000-00-00'",
            "UPDATE PolicyMaster SET Shiftto = ' fin '",
            "CREATE TABLE Extra (a INTEGER PRIMARY KEY) WITHOUT ROWID",
            "INSERT INTO TransferPhoto VALUES ('x', 'y.jpg', x'ffd8ffe000')",
            "INSERT INTO TransferPhoto VALUES ('x', '../y.jpg', 'not a picture')",
        };
        int refused = 0;
        // Three rounds for each of the 23 statements make 69, which is above the minimum of 60.
        // One round in three runs a statement, so each of them is used once.
        const int rounds = std::max(60, 3 * int(mutations.size()));
        for (int round = 0; round < rounds; ++round) {
            const QString file = m_out.filePath(QStringLiteral("fuzz-%1.mdb").arg(round));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QByteArray damaged = bytes;
            // The rounds take turns: overwritten bytes, a file cut short, and a whole file changed
            // by SQL.
            if (round % 3 == 0) {
                // Damaged pages: runs of bytes anywhere past the header's first bytes.
                for (int i = 0; i < 1 + int(random.bounded(20)); ++i) {
                    // The run starts at byte 100 or later, after SQLite's file header, and at
                    // least 100 bytes before the end. A run writes at most 64 bytes, so it stays
                    // inside the array.
                    const int at = 100 + int(random.bounded(damaged.size() - 200));
                    // The bound is drawn again at every pass, so runs are mostly short; the loop
                    // before this one works the same way.
                    for (int j = 0; j < 1 + int(random.bounded(64)); ++j)
                        damaged[at + j] = char(random.bounded(256));
                }
            } else if (round % 3 == 1) {
                // The new length can be anything from 0 to one byte less than the whole, so an
                // empty file is possible.
                damaged.truncate(int(random.bounded(damaged.size())));
            }
            out.write(damaged);
            out.close();
            // round / 3 gives 0, 0, 0, 1, 1, 1 and so on, so rounds 2, 5 and 8 take statements 0,
            // 1 and 2.
            if (round % 3 == 2)
                test::execOnFile(file, {mutations.at(round / 3 % mutations.size())});
            // Counted anew in each round, because an import that is accepted adds its rows to the
            // same database.
            const QString before = transferfiles::rowCounts(*m_local);
            try {
                importInto(*m_local, file, localMasters);
            } catch (const VeskError&) {
                ++refused;
                QCOMPARE(transferfiles::rowCounts(*m_local), before);
            }
            // Checked after accepted files as well as refused ones, because damage must not pass
            // into the local database either way.
            QCOMPARE(m_local->scalar("PRAGMA integrity_check").toString(), QString("ok"));
        }
        // Guards the test itself: if nearly all files were accepted, the damage would be too
        // slight to prove anything.
        QVERIFY(refused > 30);
    }

    // A final report with photographs, exported from one program folder and imported into
    // another: the pictures are in the new report's photo folder, show and print there.
    void photographsTravelWithTheReport()
    {
        const QString file = m_out.filePath("photos.mdb");
        QList<QByteArray> pictures;
        {
            // The exporting folder lives only in this block. It is gone when the import runs, so
            // the pictures can come from nowhere but the file.
            test::TestProgramFolder office;
            office.connect();
            TransferFile::createTemplate(TransferFile::templatePath());
            test::FinalReportFixture::add(3);
            // A photo row whose picture does not exist: both export and import have to carry the
            // row and report the name as left out.
            DbCon().execute("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (301, 'FINAL_301', 'Gone.jpg')");
            for (const char* name : {"DSC_0001.jpg", "DSC_0002.jpg", "DSC_0003.jpg"})
                pictures << bytesOf(programPath(QStringLiteral("Photo/FINAL_301/") + QLatin1String(name)));
            const ReportExport::ExportResult exported = ReportExport::write(DbCon(), TransferKinds::motorFinal(), 301, file);
            QCOMPARE(exported.photos, 3);
            QCOMPARE(exported.photosLeftOut, QStringList{"Gone.jpg"});
        }
        test::TestProgramFolder here;
        here.connect();
        test::FinalReportFixture::add(0); // the same masters and heading, and a report 301 of its own
        // A file of this installation in the new report's folder stays as it is.
        writeFile(here.file("Photo/FINAL_302/DSC_0002.jpg"), "this installation's");
        // The masters are read from the local report 301, so the choice does not depend on which
        // numbers the fixture gives them.
        QSqlQuery q = DbCon().query("SELECT p.Companycode, p.Branchautocode, m.Makeno, m.Modlno FROM PolicyMaster p "
                                    "JOIN SpotFinalRegister s ON s.Transactionno = p.Transactionno JOIN Model m "
                                    "ON m.Modlno = s.Modlno WHERE p.Transactionno = 301");
        QVERIFY(q.next());
        const ImportChoice choice{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        // Ends the reading statement before the import writes on the same connection.
        q.finish();
        const ImportResult imported = importInto(DbCon(), file, choice);
        QCOMPARE(imported.transactionno, 302);
        QCOMPARE(imported.photos, 3);
        QCOMPARE(imported.photosLeftOut, QStringList{"Gone.jpg"});

        // rowsOf sorts its rows, which puts "Copy Of" before "DSC"; the photo row carries the new
        // name, so it points at the file that was placed.
        QCOMPARE(rowsOf(DbCon(), "SELECT Pathname, Filename1 FROM phototransaction WHERE Transactionno = 302"),
                 QStringList({"FINAL_302|Copy Of DSC_0002.jpg", "FINAL_302|DSC_0001.jpg", "FINAL_302|DSC_0003.jpg",
                              "FINAL_302|Gone.jpg"}));
        // In the order in which the pictures were read above, so that one index serves both lists.
        const QStringList placed{"DSC_0001.jpg", "Copy Of DSC_0002.jpg", "DSC_0003.jpg"};
        for (int i = 0; i < placed.size(); ++i) {
            const QString path = findPhotoFile("FINAL_302", placed.at(i));
            QCOMPARE(path, here.file("Photo/FINAL_302/" + placed.at(i)));
            QCOMPARE(bytesOf(path), pictures.at(i));
            QVERIFY(!readThumbnail(path, QSize(96, 72)).isNull());
        }
        QCOMPARE(bytesOf(here.file("Photo/FINAL_302/DSC_0002.jpg")), QByteArray("this installation's"));

        std::unique_ptr<report::Report> layout = LayoutCatalog::makeFresh("MotorFinalReportGujrat1");
        SetReportLocation(*layout);
        // Limits the layout to the imported report; the local report 301 is in the same database.
        layout->setRecordSelectionFormula(" {PolicyMaster.Transactionno} =302");
        // A global switch that has to be on while the layout runs. It is turned off right after,
        // or later tests would run with it.
        PhotoAttachOn = true;
        const QString printed = test::photoRows(test::runLayout(*layout), "Subreport1_Section10");
        PhotoAttachOn = false;
        // The three placed pictures are printed under their new names, and Gone.jpg, which has no
        // file, is not in the list.
        QCOMPARE(printed, QString("DSC_0001.jpg:P Copy Of DSC_0002.jpg:P DSC_0003.jpg:P"));
    }

    // An import that fails takes the pictures it placed away again.
    void aFailedImportPlacesNoPicture()
    {
        const QString file = m_out.filePath("failing.mdb");
        {
            test::TestProgramFolder office;
            office.connect();
            TransferFile::createTemplate(TransferFile::templatePath());
            test::FinalReportFixture::add(2);
            ReportExport::write(DbCon(), TransferKinds::motorFinal(), 301, file);
        }
        test::TestProgramFolder here;
        here.connect();
        test::FinalReportFixture::add(0);
        // Made after the fixture has added its own report, which the trigger would refuse as well.
        DbCon().execute("CREATE TRIGGER refuse BEFORE INSERT ON PolicyMaster BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(VeskError, importInto(DbCon(), file, localMasters));
        // A folder that is missing and one that is empty both give an empty list, so either passes
        // here.
        QCOMPARE(QDir(here.file("Photo/FINAL_302")).entryList(QDir::Files), QStringList());
    }

    // An import that fails or is killed after its k-th picture leaves the photo folder as it
    // was (the next start removes what a killed one placed), so the next import of the report
    // gets the same number and its pictures their own names.
    void anImportStoppedAfterAPictureLeavesThePhotoFolderAsItWas_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("killed");
        QTest::newRow("failed after the first picture") << 1 << false;
        QTest::newRow("failed after the last picture") << 3 << false;
        QTest::newRow("killed after the first picture") << 1 << true;
        QTest::newRow("killed after the second picture") << 2 << true;
        QTest::newRow("killed after the last picture") << 3 << true;
    }
    void anImportStoppedAfterAPictureLeavesThePhotoFolderAsItWas()
    {
        QFETCH(int, after);
        QFETCH(bool, killed);
        const QString file = m_out.filePath("three.mdb");
        {
            test::TestProgramFolder office;
            office.connect();
            TransferFile::createTemplate(TransferFile::templatePath());
            test::FinalReportFixture::add(3);
            QCOMPARE(ReportExport::write(DbCon(), TransferKinds::motorFinal(), 301, file).photos, 3);
        }
        test::TestProgramFolder here;
        here.connect();
        test::FinalReportFixture::add(0);
        const QString folder = here.file("Photo/FINAL_302");
        // The folder must be absent at the start, or its absence after the stopped import would
        // say nothing.
        QVERIFY(!QFileInfo::exists(folder));
        const QString before = transferfiles::rowCounts(DbCon());
        // Throws from inside the progress call, so the import meets the error at a chosen step. As
        // the pictures are the first steps, after = 2 means that two are in place.
        const auto stop = [after](int done, int) {
            if (done == after)
                throw VeskError(ErrNo::PathFileAccessError, QStringLiteral("The disk is full."));
        };
        if (killed) {
            const QString path = DbCon().path();
            // Closed before the fork inside importKilledAt and opened again by connect below, so
            // no connection is shared with the child.
            DbCon().close();
            QVERIFY(importKilledAt(path, file, after));
            here.connect();
            ImportWorkingCopy::removeLeftovers(); // as the next start does
        } else {
            // A failed import has to clear its pictures itself; only after a kill is that left to
            // removeLeftovers.
            QVERIFY_THROWS_EXCEPTION(VeskError, importInto(DbCon(), file, localMasters, 0, stop));
        }
        QCOMPARE(transferfiles::rowCounts(DbCon()), before);
        // The folder itself has to go too, not just its files, since the import created it.
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QDir(here.file("Data")).entryList({"Import-*"}).isEmpty());

        const ImportResult next = importInto(DbCon(), file, localMasters);
        // Again 302, so the stopped import has not used up the number. A picture left in its
        // folder would have made this one take a "Copy Of" name.
        QCOMPARE(next.transactionno, 302);
        const QStringList names{"DSC_0001.jpg", "DSC_0002.jpg", "DSC_0003.jpg"};
        QCOMPARE(rowsOf(DbCon(), "SELECT Filename1 FROM phototransaction WHERE Transactionno = 302 ORDER BY 1"), names);
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), names);
    }

    // A start after an import killed past its commit keeps the listed pictures a photo row
    // names; the others go, and a name that is not plain reaches nothing.
    void leftPicturesGoUnlessAPhotoRowNamesThem()
    {
        test::TestProgramFolder here;
        here.connect();
        // Stands for an import that was committed: the row names the first picture and not the
        // second.
        DbCon().execute("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (302, 'FINAL_302', 'DSC_0001.jpg')");
        writeFile(here.file("Photo/FINAL_302/DSC_0001.jpg"), "named");
        writeFile(here.file("Photo/FINAL_302/DSC_0002.jpg"), "not named");
        // The list such an import leaves behind. The first two pictures are ordinary entries,
        // while the last two try to reach the Data folder by way of "..".
        writeFile(here.file("Data/Import-pictures-x1Y2z3.list"),
                  "folder\tFINAL_302\npicture\tFINAL_302\tDSC_0001.jpg\npicture\tFINAL_302\tDSC_0002.jpg\n"
                  "picture\tFINAL_302\t../../Data/VireRava.mdb\npicture\t..\tData\n");
        ImportWorkingCopy::removeLeftovers();
        QCOMPARE(QDir(here.file("Photo/FINAL_302")).entryList(QDir::Files), QStringList{"DSC_0001.jpg"});
        // The database is still there, so the entries that climb out of the photo folder removed
        // nothing.
        QVERIFY(QFile::exists(here.databasePath()));
        QVERIFY(QDir(here.file("Data")).entryList({"Import-*"}).isEmpty());
    }

    void theWindowAddsTheReportWhenTheUserSavesIt()
    {
        const QString file = m_out.filePath("window.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        // A file in WAL mode: its working copy gets -wal and -shm files when it is read.
        test::execOnFile(file, {"PRAGMA journal_mode = WAL"});
        // The importing installation: the same names, other numbers.
        test::TestProgramFolder here;
        here.connect();
        fillLocal(DbCon());
        // Takes the place of the message boxes and records them, so the window does not wait for a
        // user.
        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window works on a copy in this installation's Data folder, and the copy's name does
        // not show the name of the user's file.
        QVERIFY(window->workingCopy().startsWith(here.file("Data/")));
        QVERIFY(!window->workingCopy().contains("window"));
        // Insurer, office, make and model are already selected when the window opens, matched by
        // name to the local number 5, although the file has 1.
        QCOMPARE(window->vfgcomp()->currentData().toInt(), 5);
        QCOMPARE(window->vfgadd()->currentData().toInt(), 5);
        QCOMPARE(window->vfgmak()->currentData().toInt(), 5);
        QCOMPARE(window->vfgmod()->currentData().toInt(), 5);

        // Update with no report ticked.
        choose(window->updateOption());
        QVERIFY(window->ElstUpdate()->isVisible());
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        // The first message is the question, which comes before the check that a report is ticked;
        // the second is the refusal, and no report is added.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(1).text, QString("Please Select Any Record First"));
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 1);

        script.clear();
        choose(window->addOption());
        QVERIFY(!window->ElstUpdate()->isVisible());
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        // Question, success, and the note on the missing pictures, in that order.
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().at(0).text, QString(" Do you want to add this report in your databse ? "));
        QCOMPARE(script.shown().at(1).text, QString("Your imported Record get added into your database"));
        // The file's photo rows name no file the exporting installation had.
        QVERIFY2(script.shown().at(2).text.startsWith("The report came without the pictures of 3 photographs"),
                 qPrintable(script.shown().at(2).text));
        QCOMPARE(window->TargetTransactionno(), 41);
        QCOMPARE(DbCon().scalar("SELECT Companycode FROM PolicyMaster WHERE Transactionno = 41").toInt(), 5);

        // The added report is offered for the next update: tick it and save again.
        script.clear();
        choose(window->updateOption());
        VeskGrid* grid = window->FgUpdate();
        int row = 0;
        // Grid row 0 is the heading, so the search starts at 1; 0 in row afterwards means that the
        // report was not listed. Column 2 holds the report number.
        for (int r = 1; r < grid->rows(); ++r)
            if (grid->textMatrix(r, 2) == "41")
                row = r;
        QVERIFY(row > 0);
        // The view's model does not count the heading row, so grid row 1 is model row 0, while
        // columns are numbered alike in both.
        const QRect tick = grid->view()->visualRect(grid->view()->model()->index(row - 1, 1));
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, tick.center());
        QVERIFY(grid->isChecked(row, 1));
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).text, QString(" Do you want to update this report ? "));
        QVERIFY(script.shown().at(1).text.startsWith("The report came without the pictures"));
        // The local report and the one added before: the update replaced the latter and made no
        // third.
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 2);
        // Read before the window closes, since the window may not be there to ask afterwards.
        const QString copy = window->workingCopy();
        window->close();
        // Tries again for a while as events are handled, because the copy may be removed a little
        // after close returns.
        QTRY_VERIFY(!QFile::exists(copy));
        // Nothing of the working copy stays: no journal, -wal, -shm or lock.
        QCOMPARE(QDir(here.file("Data")).entryList({"Import-*"}), QStringList());
    }

    // Tab from the insurer round the window passes the rows it only shows: the imported report,
    // the reports found here and the details.
    void tabPassesTheListsShownOnly()
    {
        const QString file = m_out.filePath("tabs.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::TestProgramFolder here;
        here.connect();
        fillLocal(DbCon());
        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file);
        QVERIFY(window);
        // Key presses go to the active window, so without this the tabs could land elsewhere.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->vfgcomp()->setFocus();
        QSet<QWidget*> reached;
        // 16 tabs are to take the focus once round the window; that the OK button was reached is
        // checked below, so the keys did move it.
        for (int tab = 0; tab < 16; ++tab) {
            test::typeAtPace(QStringLiteral("\t"));
            reached << QApplication::focusWidget();
        }
        QVERIFY(reached.contains(window->ok()));
        // The focus goes to the view inside a grid and not to the grid itself, so the view is what
        // is looked for.
        for (VeskGrid* shown : {window->fgnew(), window->FgList(), window->vfgexp()})
            QVERIFY2(!reached.contains(shown->view()), qPrintable(shown->objectName()));
        window->close();
    }

    // Working copies a killed program left are removed at the next start; a running window's stays.
    void leftWorkingCopiesGoAtTheNextStart()
    {
        const QString file = m_out.filePath("left.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::TestProgramFolder here;
        here.connect();
        const pid_t child = fork();
        if (child == 0) {
            // Makes a working copy and is then killed, so the copy's destructor never runs and its
            // files stay behind.
            ImportWorkingCopy copy(file);
            ::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        const QDir data(here.file("Data"));
        QCOMPARE(data.entryList({"Import-*.mdb"}).size(), 1);
        // A log file beside the left copy, as SQLite would leave for a database in use; it has to
        // be removed together with the copy.
        writeFile(data.filePath(data.entryList({"Import-*.mdb"}).at(0) + "-wal"), "left");
        // A copy in use by this process while the leftovers are cleared; its lock file marks it as
        // such.
        ImportWorkingCopy running(file);
        ImportWorkingCopy::removeLeftovers();
        const QString runningName = QFileInfo(running.path()).fileName();
        // Just the running copy and its lock remain; the killed one's database, log and lock are
        // gone.
        QCOMPARE(data.entryList({"Import-*"}), QStringList({runningName, runningName + ".lock"}));
    }

    void theWindowTellsAFailedCopyUnderItsStep()
    {
        const QString file = m_out.filePath("refused.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::TestProgramFolder here;
        here.connect();
        fillLocal(DbCon());
        // Refuses an assessment line, which comes after the user has answered the question and
        // while rows are being copied.
        DbCon().execute("CREATE TRIGGER refuse BEFORE INSERT ON Assessment BEGIN SELECT RAISE(ABORT, 'refused'); END");
        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file);
        QVERIFY(window);
        choose(window->addOption());
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QCOMPARE(script.shown().size(), 2);
        // The title belongs to the step that copies rows, the same step aFailureTellsItsStep
        // expects for this trigger.
        QCOMPARE(script.shown().at(1).title, QString("Insert Record Error"));
        QCOMPARE(script.shown().at(1).icon, MsgIcon::Information);
        // Only fillLocal's report is left, so the imported report's own row was rolled back as
        // well.
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 1);
        window->close();
    }

    void theWindowRefusesAnInsurerNotChosen()
    {
        const QString file = m_out.filePath("unmatched.mdb");
        transferfiles::Exported from = transferfiles::exportReport(TransferKinds::motorFinal(), 1, file);
        test::TestProgramFolder here;
        // fillLocal is left out on purpose: with no insurer of that name here, none can be
        // matched.
        here.connect();
        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file);
        QVERIFY(window);
        choose(window->addOption());
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        // The question comes first and the missing insurer is noticed only after the answer, so
        // there are two messages and still no report.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(1).text, QString("Please Select Valid Insurer Name !"));
        QCOMPARE(script.shown().at(1).title, QString("Save Error"));
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 0);
        window->close();
    }

    void aFileThatCannotBeImportedOpensNoWindow()
    {
        test::TestProgramFolder here;
        here.connect();
        const QString file = m_out.filePath("not-a-database.mdb");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8192 bytes of the letter x: long enough for a database file, but without SQLite's
        // header.
        f.write(QByteArray(8192, 'x'));
        f.close();
        MessageBoxScript script;
        QVERIFY(!ImportReport::open(nullptr, file));
        // One message tells the refusal, and no second one follows for the window that was not
        // opened.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).title, QString("Import Error "));
        QVERIFY2(script.shown().at(0).text.contains("cannot be imported"), qPrintable(script.shown().at(0).text));
        // The working copy made for the attempt is removed even though no window was there to do
        // it on closing.
        QCOMPARE(QDir(here.file("Data")).entryList({"Import-*"}).size(), 0);
    }
};

QTEST_MAIN(TestReportImport)
#include "tst_reportimport.moc"
