/*
 * Tests FastQuery, the forward reader over one SELECT on the shared connection, and ColumnTexts,
 * which gives the cells' text while reusing texts it has already made. Each test starts from a
 * fresh program folder connected as DbCon(). Most of them run a query and compare its cells,
 * flattened row by row into one list of strings. The rest check which SQL is refused and with what
 * error number, and that a statement kept for reuse carries nothing over from one reader to the
 * next.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/ColumnTexts.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

#include <QTest>

using namespace vesk;

class TestFastQuery : public QObject
{
    Q_OBJECT

    static QStringList readAll(FastQuery& q)
    {
        // The list is flat, with fieldCount() entries for each row, and it starts from wherever
        // the reader stands: a query already advanced by next() gives only the rows after that
        // one. A null becomes the marker "<null>", so it stays distinct from an empty text.
        QStringList cells;
        while (q.next())
            for (int f = 0; f < q.fieldCount(); ++f)
                cells << (q.isNull(f) ? QStringLiteral("<null>") : q.text(f));
        return cells;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test runs this before every test function and every data row, so a change one row
        // makes to Settings or to the schema does not reach the next.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    // Letting go of the folder here, not in the next init(), matters for order: make_unique there
    // would build the new folder while the old one still existed.
    void cleanup() { m_folder.reset(); }

    void readsFieldsAndCellsAsText()
    {
        FastQuery q(DbCon(), "SELECT PolicyCode, Shiftto AS Kind, NULL AS Empty FROM PolicyHeading WHERE PolicyCode "
                             "<= ? ORDER BY PolicyCode",
                    {2});
        QCOMPARE(q.fields(), QStringList({"PolicyCode", "Kind", "Empty"}));
        QCOMPARE(readAll(q), QStringList({"1", "MOT", "<null>", "2", "SPO", "<null>"}));
        QVERIFY(!q.next()); // stays at the end
    }

    // Every value reaches SQLite bound, as its own type.
    void bindsEveryValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << QVariant(42) << "integer" << "42";
        // This is 2^53 + 1, the first whole number a double cannot hold. Passed through a double
        // it would come back as 9007199254740992.
        QTest::newRow("64-bit key") << QVariant((qlonglong(1) << 53) + 1) << "integer" << "9007199254740993";
        QTest::newRow("yes") << QVariant(true) << "integer" << "1";
        QTest::newRow("amount") << QVariant(1234.5) << "real" << "1234.5";
        // SQLite's own text for this real is "600000.0"; the expected cell has no decimal part,
        // though typeof still says real.
        QTest::newRow("whole amount stored as real") << QVariant(600000.0) << "real" << "600000";
        QTest::newRow("large whole amount") << QVariant(3000000.0) << "real" << "3000000";
        QTest::newRow("text with quotes and letters of other scripts")
            << QVariant(QString::fromUtf8("O'Brien \"Ärzte\" ₹")) << "text" << QString::fromUtf8("O'Brien \"Ärzte\" ₹");
        QTest::newRow("SQL in a value stays a value") << QVariant("1; DROP TABLE Settings") << "text"
                                                      << "1; DROP TABLE Settings";
        QTest::newRow("null") << QVariant() << "null" << "<null>";
        QTest::newRow("bytes") << QVariant(QByteArray("ab")) << "blob" << "ab";
    }

    void bindsEveryValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QString, text);
        // ?1 stands twice for the one bound value, so the first cell shows its storage class and
        // the second its text.
        FastQuery q(DbCon(), "SELECT typeof(?1), ?1", {value});
        QCOMPARE(readAll(q), QStringList({type, text}));
        // Matters for the row whose value holds DROP TABLE: had that text been run as SQL,
        // Settings would be gone.
        QVERIFY(DbCon().tableExists("Settings"));
    }

    // The first word after blanks and comments tells a read.
    void readsByItsFirstWord_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("reads");
        QTest::newRow("select") << "SELECT 1" << true;
        QTest::newRow("lower case, blanks before") << " \t\r\n select 1" << true;
        QTest::newRow("with") << "With k(x) AS (SELECT 1) SELECT x FROM k" << true;
        QTest::newRow("behind comments") << "-- the list\n/* of\n reports */SELECT 1" << true;
        // The end of the text ends the word too, so a bare keyword counts as a read although it
        // would not prepare.
        QTest::newRow("the word at the end") << "select" << true;
        QTest::newRow("a longer word") << "SELECTED" << false;
        QTest::newRow("a digit after it") << "SELECT1" << false;
        QTest::newRow("update behind a comment") << "/* SELECT */ UPDATE Settings SET isautosave = 1" << false;
        // The comment never closes, so no first word is found and the SELECT inside it does not
        // count.
        QTest::newRow("a comment left open") << "/* SELECT 1" << false;
        QTest::newRow("a line comment only") << "-- SELECT 1" << false;
        QTest::newRow("a word before it") << "EXPLAIN SELECT 1" << false;
        QTest::newRow("empty") << "" << false;
    }

    void readsByItsFirstWord()
    {
        QFETCH(QString, sql);
        QFETCH(bool, reads);
        QCOMPARE(FastQuery::reads(sql), reads);
    }

    void refusesAnythingButOneSelect_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("delete") << "DELETE FROM Settings";
        QTest::newRow("update behind a comment") << "/* SELECT */ UPDATE Settings SET isautosave = 1";
        QTest::newRow("a second statement") << "SELECT 1; DELETE FROM Settings";
        // It begins with WITH, which reads() accepts, so the first word alone cannot decide; the
        // constructor must still refuse it.
        QTest::newRow("a common table expression that deletes")
            << "WITH k(x) AS (SELECT 1) DELETE FROM Settings WHERE isautosave IN k";
        QTest::newRow("a pragma that writes") << "PRAGMA user_version = 999";
        QTest::newRow("begin") << "BEGIN";
    }

    void refusesAnythingButOneSelect()
    {
        QFETCH(QString, sql);
        QVERIFY_VESK_ERROR(FastQuery(DbCon(), sql), ErrNo::NotUpdatable);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Settings").toInt(), 1);
        QCOMPARE(DbCon().scalar("PRAGMA user_version").toInt() == 999, false);
        QCOMPARE(DbCon().scalar("SELECT isautosave FROM Settings").toInt(), 0);
    }

    // The numbers are those of the connection's own queries, with the SQL in the description.
    void errorsMatchTheConnections_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("error");
        QTest::newRow("no such table") << "SELECT * FROM NoSuchTable" << QVariantList{} << ErrNo::TableNotFound;
        QTest::newRow("no such column") << "SELECT NoSuchColumn FROM Settings" << QVariantList{}
                                        << ErrNo::FieldNotFound;
        QTest::newRow("syntax") << "SELECT FROM WHERE" << QVariantList{} << ErrNo::ProviderError;
        QTest::newRow("too few values") << "SELECT ? + ?" << QVariantList{1} << ErrNo::ProviderError;
    }

    void errorsMatchTheConnections()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(int, error);
        // The same SQL goes through the connection's own query first, so both paths are held to
        // one expected number.
        QVERIFY_VESK_ERROR(DbCon().query(sql, params), error);
        try {
            FastQuery q(DbCon(), sql, params);
            QFAIL("no error");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), error);
            QVERIFY2(e.description().contains(sql), qPrintable(e.description()));
        }
    }

    // The statement kept for a text serves one reader at a time, from its first row, with
    // the values of that reader.
    void keptStatementServesOneReaderAtATime()
    {
        const QString sql = QStringLiteral("SELECT PolicyCode + ? FROM PolicyHeading WHERE PolicyCode <= 2 ORDER BY 1");
        {
            // This reader is destroyed with the row for PolicyCode 2 still unread. If its position
            // survived, the next reader of the same text would not start at PolicyCode 1.
            FastQuery stopped(DbCon(), sql, {0});
            QVERIFY(stopped.next()); // left before its last row
        }
        FastQuery first(DbCon(), sql, {10});
        QVERIFY(first.next());
        QCOMPARE(first.text(0), QStringLiteral("11"));
        {
            // Opened while first stands on its first row, with the same SQL. It must neither move
            // first on nor change its bound 10: first still goes on to 2 + 10 = 12 afterwards.
            FastQuery second(DbCon(), sql, {20});
            QCOMPARE(readAll(second), QStringList({"21", "22"}));
        }
        QCOMPARE(readAll(first), QStringList({"12"}));
        FastQuery again(DbCon(), sql, {30});
        QCOMPARE(readAll(again), QStringList({"31", "32"}));
    }

    // A kept statement reads the rows as they are now: another connection's write, and a
    // column added since.
    void keptStatementReadsTheCurrentRows()
    {
        const QString sql = QStringLiteral("SELECT * FROM Settings");
        {
            // The block ends this reader before the table is altered below. Settings has one row,
            // so the number of cells equals the number of fields.
            FastQuery before(DbCon(), sql);
            QCOMPARE(readAll(before).size(), before.fieldCount());
        }
        Connection other;
        other.open(DbCon().path());
        other.execute(QStringLiteral("UPDATE Settings SET isautosave = 1"));
        {
            FastQuery q(DbCon(), QStringLiteral("SELECT isautosave FROM Settings"));
            QCOMPARE(readAll(q), QStringList({"1"}));
        }
        // SELECT * was expanded when the statement was first prepared, so the same text must now
        // give one more field, filled with the default 7 in the existing row.
        DbCon().execute(QStringLiteral("ALTER TABLE Settings ADD COLUMN KeptTest INTEGER DEFAULT 7"));
        FastQuery after(DbCon(), sql);
        QCOMPARE(after.fields().last(), QStringLiteral("KeptTest"));
        QCOMPARE(readAll(after).last(), QStringLiteral("7"));
    }

    // A long list read through ColumnTexts gives every cell the text FastQuery gives it,
    // whatever its storage class; a text that comes again is the one made before.
    void columnTextsKeepEveryCellsText()
    {
        // The columns mix integers, reals, texts, a blob and nulls, and two of them change storage
        // class from row to row. In the seventh, 5, '5' and 5.0 follow one another and must all
        // read as FastQuery gives them.
        FastQuery q(DbCon(),
                    QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 700)"
                                   " SELECT x, x % 3, (x % 4) * 0.5 + 0.25, x * 1.5, 'Bank ' || (x % 5) || ' ₹',"
                                   " 'Shah ' || x, CASE x % 4 WHEN 0 THEN 5 WHEN 1 THEN '5' WHEN 2 THEN 5.0 ELSE NULL END,"
                                   " CASE WHEN x % 2 THEN 7 ELSE 'seven' END, CAST('ab' AS BLOB), ?"
                                   " FROM n"),
                    {600000.0});
        // One ColumnTexts for each column, kept across all rows, so a text can be found again only
        // within its own column.
        std::vector<ColumnTexts> texts(size_t(q.fieldCount()));
        QList<QStringList> rows;
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < q.fieldCount(); ++c) {
                const QString text = texts[size_t(c)].text(q, c);
                QCOMPARE(text, q.text(c));
                row << text;
            }
            // Row i holds x = i + 1, so rows 698 and 638 below hold 699 and 639. They lie 60
            // apart, a multiple of 3, 4 and 5, so the columns built on those remainders repeat: 0,
            // 1.75 and "Bank 4 ₹". Column 9 is the same bound value throughout.
            rows << row;
        }
        QCOMPARE(rows.size(), 700);
        QCOMPARE(rows.at(0), QStringList({"1", "1", "0.75", "1.5", QString::fromUtf8("Bank 1 ₹"), "Shah 1", "5", "7",
                                          "ab", "600000"}));
        // One text, not a copy: the same characters in memory.
        for (int c : {1, 2, 4, 9})
            QVERIFY2(rows.at(698).at(c).constData() == rows.at(638).at(c).constData(), qPrintable(QString::number(c)));

        ColumnTexts amounts;
        const auto make = [](double v) { return QString::number(v, 'f', 2); };
        QList<QString> made;
        // i % 7 gives only seven different amounts, 0 to 1.5 in steps of 0.25, so nearly every
        // call asks for a number seen before.
        for (int i = 0; i < 600; ++i)
            made << amounts.number(double(i % 7) / 4, make);
        for (int i = 0; i < 600; ++i)
            QCOMPARE(made.at(i), make(double(i % 7) / 4));
        // 595 and 588 are both multiples of 7, so both entries are the text for 0 and must share
        // one buffer.
        QVERIFY(made.at(595).constData() == made.at(588).constData());
    }

    // A statement that failed on its values is kept usable; a wrong count is still refused.
    void keptStatementAfterAnError()
    {
        const QString sql = QStringLiteral("SELECT ? + 1");
        QVERIFY_VESK_ERROR(FastQuery(DbCon(), sql, {1, 2}), ErrNo::ProviderError);
        {
            FastQuery q(DbCon(), sql, {1});
            QCOMPARE(readAll(q), QStringList({"2"}));
        }
        // The run before bound 1 to this statement. With no value given, that 1 must not be used
        // again to answer 2.
        QVERIFY_VESK_ERROR(FastQuery(DbCon(), sql, {}), ErrNo::ProviderError);
        FastQuery q(DbCon(), sql, {5});
        QCOMPARE(readAll(q), QStringList({"6"}));
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// The guiless main runs the tests under a QCoreApplication, so no display is needed. The moc file
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestFastQuery)
#include "tst_fastquery.moc"
