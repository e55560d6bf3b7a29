/*
 * Checks how the next id, report number and transaction number are worked out from the rows
 * already stored, up to the largest int. It also checks the table lookup and the creation of
 * missing tables, by comparing the SQL text that SQLite keeps in sqlite_master. Each test runs on
 * a new program folder and database, so the numbers start afresh every time.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "common/Numbering.h"
#include "common/PaintTables.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"

#include <QTest>

using namespace vesk;

class TestNumbering : public QObject
{
    Q_OBJECT

    void addReport(int transactionno, const QString& shiftto, int reportno)
    {
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Shiftto, Reportno) VALUES (?, ?, ?)",
                        {transactionno, shiftto, reportno});
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void nextIdOnEmptyAndNull()
    {
        QCOMPARE(GetNextId("SELECT Max(Spellid) FROM Spellcheck"), 1);            // Null maximum
        QCOMPARE(GetNextId("SELECT Spellid FROM Spellcheck"), 1);                 // no row
        // Without Max the order of the rows decides the result: the last row holds PolicyCode 8,
        // and 8 + 1 gives 9.
        QCOMPARE(GetNextId("SELECT PolicyCode FROM PolicyHeading ORDER BY PolicyCode"), 9); // last row's value
    }

    void reportNumbersCountPerKind()
    {
        QCOMPARE(GetNextReportNo("SPO"), 1);
        // Going up to ten shows that the maximum is taken by number. Compared as text, "9" would
        // beat "10" and the next number would come out as 10 instead of 11.
        for (int i = 1; i <= 10; ++i)
            addReport(i, "FIN", i);
        QCOMPARE(GetNextReportNo("FIN"), 11);
        QCOMPARE(GetNextReportNo("SPO"), 1); // ten final reports leave the spot numbers alone
        // A single row numbered 4 leads to 5: the highest number counts, not how many rows there
        // are.
        addReport(11, "SPO", 4);
        QCOMPARE(GetNextReportNo("SPO"), 5);
        QCOMPARE(GetNextReportNo("O'Brien"), 1); // the kind is a value, never part of the SQL
    }

    void transactionNumbersAreFullWidth_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("next");
        QTest::newRow("empty table") << 0 << 1;
        QTest::newRow("past 16 bits") << 32767 << 32768;
        QTest::newRow("large") << 2000000000 << 2000000001;
    }

    void transactionNumbersAreFullWidth()
    {
        QFETCH(int, highest);
        QFETCH(int, next);
        if (highest > 0) {
            // The two rows are of different kinds, since transaction numbers run on across kinds
            // while report numbers don't.
            addReport(1, "FIN", 1);
            addReport(highest, "SPO", 1);
        }
        QCOMPARE(GetNextTransactionno(), next);
    }

    void noNumberPastTheLast()
    {
        addReport(2147483647, "FIN", 1);
        // 2147483647 is the largest int, so one more has to end in an error and not wrap round to
        // a negative number.
        QVERIFY_VESK_ERROR(GetNextTransactionno(), ErrNo::Overflow);
    }

    void tableExistsWithoutLetterCase()
    {
        QVERIFY(TableExists("paintcalc"));
        QVERIFY(TableExists("POLICYMASTER"));
        QVERIFY(!TableExists("PaintCalcs"));
    }

    void createMissingTablesMakesOnlyTheMissing()
    {
        const QString before = DbCon().scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString();
        // An index carries its table's name in tbl_name, so this picks up the indexes along with
        // the two tables. Sorting by name keeps the text the same whatever order they were created
        // in.
        const QString schemaSql = "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master WHERE tbl_name IN "
                                  "('PaintCalc', 'PaintCalcSummaryFbc') ORDER BY name)";
        const QString fresh = DbCon().scalar(schemaSql).toString();
        CreateMissingTables();
        QCOMPARE(DbCon().scalar("SELECT group_concat(sql, ';') FROM sqlite_master").toString(), before);

        // The 7 is a marker: it is still there at the end only if the existing PaintCalc was
        // neither dropped nor made again.
        DbCon().execute("INSERT INTO PaintCalc (Transactionno) VALUES (7)");
        DbCon().execute("DROP TABLE PaintCalcSummaryFbc");
        CreateMissingTables();
        QVERIFY(TableExists("PaintCalcSummaryFbc"));
        QCOMPARE(DbCon().tableInfo("PaintCalcSummaryFbc").columnCount(), 6);
        QCOMPARE(DbCon().scalar("SELECT Transactionno FROM PaintCalc").toInt(), 7);

        // Made by the schema's own statements: each table with its index as a new database has them.
        DbCon().execute("DROP TABLE PaintCalc");
        // The earlier call remade PaintCalcSummaryFbc and this one remakes PaintCalc, so the
        // comparison with fresh covers both.
        CreateMissingTables();
        QCOMPARE(DbCon().scalar(schemaSql).toString(), fresh);
        QVERIFY(fresh.contains("CREATE INDEX PaintCalcSummaryFbc_Transactionno"));
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// Sets up only a core application, so no test here may create a widget.
QTEST_GUILESS_MAIN(TestNumbering)
#include "tst_numbering.moc"
