/*
 * Checks, against a real SQLite database, how Recordset opens queries, moves through rows, finds,
 * edits, adds and deletes. Each test opens a recordset through Rssetopen or RssetopenReadOnly,
 * acts on it, and then asks the table itself through DbCon(), so that what the recordset shows and
 * what was stored are compared separately. Functions ending in _data supply rows for the test of
 * the same name. The expected counts and keys rest on the seeded tables, such as eight rows each
 * in PolicyHeading and Fontsettings, so every test must begin from a new program folder.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <limits>
#include <time.h>

using namespace vesk;

namespace {

// A table with one row: the column v of the type, Null, and the text w "kept".
void makeScratch(const QString& type)
{
    // The type is spliced into the statement since SQL cannot bind a column type. An empty one is
    // valid too and leaves v with no declared type.
    DbCon().execute(QString("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, v %1, w TEXT)").arg(type));
    // v begins as Null, so setting Null later counts as no change, while any other value does.
    DbCon().execute("INSERT INTO Scratch (id, v, w) VALUES (1, NULL, 'kept')");
}

} // namespace

class TestRecordset : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row. That is why
    // tests may delete seeded rows, or create Scratch and Writes anew, without clearing up.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    // By now the recordsets, being locals of the test function, are destroyed, so none outlives
    // the folder and its connection.
    void cleanup() { m_folder.reset(); }

    void reopenClosesEarlierQuery()
    {
        Recordset rs;
        QVERIFY(!rs.isOpen());
        Rssetopen(rs, "SELECT PolicyHeading.* FROM PolicyHeading ORDER BY PolicyCode");
        QCOMPARE(rs.recordCount(), 8);
        QCOMPARE(rs.text("shiftto"), QString("MOT")); // field names without regard to letter case
        // The second open replaces the fields as well as the rows. Shiftto belonged to
        // PolicyHeading only, so its index is now -1, and reading it by name raises FieldNotFound
        // instead of giving an old value.
        Rssetopen(rs, "SELECT Fontsettings.* FROM Fontsettings WHERE PolicyCode = ?", {2});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.fieldIndex("Shiftto"), -1);
        QCOMPARE(rs.text("Fontnm"), QString("Arial"));
        QVERIFY_VESK_ERROR(rs.value("Shiftto"), ErrNo::FieldNotFound);
    }

    // Fields are found by name in the columns of the query open now: the same name asked
    // again after a reopen in another order reads, and writes, its own column.
    void fieldsFollowEachOpen()
    {
        DbCon().execute("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, a TEXT, b TEXT)");
        DbCon().execute("INSERT INTO Scratch (id, a, b) VALUES (1, 'first a', 'first b')");
        Recordset rs;
        Rssetopen(rs, "SELECT id, a FROM Scratch WHERE id = 1");
        QCOMPARE(rs.fieldIndex("a"), 1);
        QCOMPARE(rs.fieldIndex("b"), -1);
        QCOMPARE(rs.text("A"), QString("first a"));
        // Column a stays at index 1 in both queries while b goes from missing to 0, so a position
        // or a miss remembered from the first open would show up on b.
        Rssetopen(rs, "SELECT b, a, id FROM Scratch WHERE id = 1");
        QCOMPARE(rs.fieldIndex("a"), 1);
        QCOMPARE(rs.fieldIndex("b"), 0);
        QCOMPARE(rs.text("b"), QString("first b"));
        rs.setValue("a", "second a");
        rs.setValue("b", "second b");
        rs.update();
        // Both values are read in one string, so swapped columns would give "second b/second a".
        QCOMPARE(DbCon().scalar("SELECT a || '/' || b FROM Scratch WHERE id = 1").toString(),
                 QString("second a/second b"));
        QCOMPARE(rs.text("a"), QString("second a"));
        rs.close();
        QCOMPARE(rs.fieldIndex("a"), -1);
    }

    void movesAndNoCurrentRecord()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyCode FROM PolicyHeading WHERE PolicyCode <= 3 ORDER BY PolicyCode");
        QVERIFY(!rs.bof() && !rs.eof());
        rs.moveLast();
        QCOMPARE(rs.value(0).toInt(), 3);
        // Stepping off the last row is allowed and sets eof. Only a further moveNext from there
        // raises NoCurrentRecord, as reading a value does.
        rs.moveNext();
        QVERIFY(rs.eof());
        QVERIFY_VESK_ERROR(rs.value(0), ErrNo::NoCurrentRecord);
        QVERIFY_VESK_ERROR(rs.moveNext(), ErrNo::NoCurrentRecord);
        // eof is no dead end: moveFirst makes a row current again, and one step back from it
        // reaches bof.
        rs.moveFirst();
        rs.movePrevious();
        QVERIFY(rs.bof());
        QVERIFY_VESK_ERROR(rs.value(0), ErrNo::NoCurrentRecord);

        // With no rows at all, bof and eof hold together, which neither end of a filled recordset
        // shows.
        Rssetopen(rs, "SELECT * FROM PolicyMaster");
        QVERIFY(rs.bof() && rs.eof());
        QCOMPARE(rs.recordCount(), 0);
    }

    void findComparesNumbersAndTextsLoosely()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyHeading.* FROM PolicyHeading ORDER BY PolicyCode");
        QVERIFY(rs.find("PolicyCode", "5")); // a key written as text finds the number
        QCOMPARE(rs.text("Shiftto"), QString("INV"));
        // Each search is started from the first row, so its result does not depend on where the
        // one before stopped.
        rs.moveFirst();
        QVERIFY(rs.find("shiftto", "fir"));
        QCOMPARE(rs.value("PolicyCode").toInt(), 8);
        rs.moveFirst();
        QVERIFY(!rs.find("Shiftto", "MAR"));
        // A failed search leaves no current record, so a caller must move before reading or
        // searching on.
        QVERIFY(rs.eof());
    }

    void addNewTakesGeneratedKeyAndStaysCurrent()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyHeading.* FROM PolicyHeading");
        rs.addNew();
        rs.setValue("PolicyType", "Marine Survey");
        rs.setValue("Shiftto", "MAR");
        rs.update();
        // The key was never set. SQLite gives an INTEGER PRIMARY KEY one more than the highest in
        // the table, here 8 + 1 = 9, and the recordset must read it back.
        QCOMPARE(rs.value("PolicyCode").toInt(), 9);
        QCOMPARE(rs.recordCount(), 9);
        // With no addNew or move in between, this edits the row just added. It only works if the
        // generated key was kept for the UPDATE, and the count staying at 9 shows that no second
        // row was inserted.
        rs.setValue("RepNoText", "MR-");
        rs.update();
        QCOMPARE(DbCon().scalar("SELECT RepNoText FROM PolicyHeading WHERE PolicyCode = 9").toString(), QString("MR-"));
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt(), 9);
    }

    void editAndDeleteByKey()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT Fontsettings.* FROM Fontsettings ORDER BY PolicyCode");
        QVERIFY(rs.find("PolicyCode", 3));
        rs.setValue("Fontsize", 12);
        rs.setValue("ChBold", true);
        rs.update();
        QCOMPARE(DbCon().scalar("SELECT Fontsize FROM Fontsettings WHERE PolicyCode = 3").toInt(), 12);
        QCOMPARE(DbCon().scalar("SELECT ChBold FROM Fontsettings WHERE PolicyCode = 3").toInt(), 1);
        // The neighbouring row keeps its 10, so the write was limited to key 3.
        QCOMPARE(DbCon().scalar("SELECT Fontsize FROM Fontsettings WHERE PolicyCode = 4").toInt(), 10);

        // Deleting lowers the count at once, from 8 to 7, but the position stays on the deleted
        // row. Reading there raises RecordDeleted until a move, and moveNext goes from the gone 3
        // to 4, not past it to 5.
        rs.deleteCurrent();
        QCOMPARE(rs.recordCount(), 7);
        QVERIFY_VESK_ERROR(rs.value("Fontsize"), ErrNo::RecordDeleted);
        rs.moveNext();
        QCOMPARE(rs.value("PolicyCode").toInt(), 4);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Fontsettings").toInt(), 7);
    }

    // Settings has no key: each row is written back by the rowid it was read with, so
    // of two rows holding the same values the one edited is the one changed.
    void tableWithoutKeyIsUpdatedByItsRowid()
    {
        // Doubles the single seeded row. The two are now equal in every column, and only the rowid
        // tells them apart.
        DbCon().execute("INSERT INTO Settings SELECT * FROM Settings");
        Recordset rs;
        Rssetopen(rs, "SELECT Settings.*FROM Settings;");
        QCOMPARE(rs.recordCount(), 2);
        rs.moveLast();
        rs.setValue("isautosave", true);
        rs.update();
        // The inner query fixes the order for group_concat, so "0,1" means that the first row is
        // untouched and the second, the one edited, holds 1.
        QCOMPARE(DbCon().scalar("SELECT group_concat(isautosave, ',') FROM (SELECT isautosave FROM Settings ORDER BY "
                                "rowid)")
                     .toString(),
                 QString("0,1"));
        QCOMPARE(rs.value("isautosave").toInt(), 1);
        // Deleting is held to the same rule: the row left must be the one with 1, so the first row
        // was removed and not its twin.
        rs.moveFirst();
        rs.deleteCurrent();
        QCOMPARE(DbCon().scalar("SELECT isautosave FROM Settings").toInt(), 1);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Settings").toInt(), 1);
    }

    // Only a query that plainly reads one table writes, and then the row it read.
    void onlyPlainSingleTableQueriesWrite_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("updatable");
        QTest::newRow("aliased comma join") << "SELECT * FROM Fontsettings t1, PolicyHeading u1" << false;
        QTest::newRow("aliased comma join, one side's fields")
            << "SELECT t1.* FROM Fontsettings t1, PolicyHeading u1 WHERE u1.PolicyCode = 3" << false;
        QTest::newRow("cross join") << "SELECT * FROM Fontsettings CROSS JOIN PolicyHeading" << false;
        QTest::newRow("natural join") << "SELECT * FROM Fontsettings NATURAL JOIN PolicyHeading" << false;
        QTest::newRow("left join") << "SELECT f.* FROM Fontsettings f LEFT JOIN PolicyHeading h ON h.PolicyCode = "
                                      "f.PolicyCode"
                                   << false;
        QTest::newRow("join in brackets")
            << "SELECT * FROM (Fontsettings INNER JOIN PolicyHeading ON Fontsettings.PolicyCode = "
               "PolicyHeading.PolicyCode)"
            << false;
        // Its rows come from one table only, yet it is refused as well: the rule asks for a plain
        // query, not merely for rows that could be traced back.
        QTest::newRow("sub-query in WHERE")
            << "SELECT * FROM Fontsettings WHERE PolicyCode IN (SELECT PolicyCode FROM PolicyHeading)" << false;
        QTest::newRow("sub-query as the table") << "SELECT * FROM (SELECT * FROM Fontsettings)" << false;
        QTest::newRow("union") << "SELECT * FROM Fontsettings UNION SELECT * FROM Fontsettings" << false;
        QTest::newRow("distinct") << "SELECT DISTINCT Fontsize, PolicyCode FROM Fontsettings" << false;
        // One result row may stand for several table rows here, so there is no single row a write
        // could go to.
        QTest::newRow("group by") << "SELECT Fontsize FROM Fontsettings GROUP BY Fontsize" << false;
        QTest::newRow("aggregate") << "SELECT max(Fontsize) AS Fontsize FROM Fontsettings" << false;
        // The field called Fontsize really holds the key. Were the name trusted, setting 31 would
        // go to a column the query never read.
        QTest::newRow("renamed column") << "SELECT PolicyCode AS Fontsize FROM Fontsettings" << false;
        QTest::newRow("common table expression")
            << "WITH f AS (SELECT * FROM Fontsettings) SELECT * FROM f" << false;
        QTest::newRow("all rows, ordered") << "SELECT * FROM Fontsettings ORDER BY PolicyCode DESC" << true;
        QTest::newRow("alias with AS") << "SELECT f.* FROM Fontsettings AS f WHERE f.PolicyCode >= ?" << true;
        // PolicyCode is not among the fields, yet the row must still be found again for writing.
        // ORDER BY 1 means the first column listed, so a key placed ahead of the query's own
        // columns would change the sorting.
        QTest::newRow("bare alias, key not read")
            << "SELECT f.Fontsize, Fontnm FROM Fontsettings f WHERE PolicyCode >= ? ORDER BY 1 LIMIT 3" << true;
        // SQLite needs no space between the star and FROM, so taking the query apart at spaces
        // would miss the table name.
        QTest::newRow("written tight, with a semicolon")
            << "SELECT Fontsettings.*FROM Fontsettings where PolicyCode >= ?;" << true;
    }

    void onlyPlainSingleTableQueriesWrite()
    {
        QFETCH(QString, sql);
        QFETCH(bool, updatable);
        // Gives the whole table as one string, "1:10 2:10 ... 8:10", so a single comparison shows
        // a change of size in any row, and a row added or lost.
        const QString fonts = "SELECT group_concat(PolicyCode || ':' || Fontsize, ' ') FROM (SELECT * FROM "
                              "Fontsettings ORDER BY PolicyCode)";
        const QString before = DbCon().scalar(fonts).toString();
        const int policyCount = DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt();
        Recordset rs;
        // Queries with a parameter get 6, which leaves the rows 6, 7 and 8 to work on.
        Rssetopen(rs, sql, sql.contains('?') ? QVariantList{6} : QVariantList{});
        QVERIFY(rs.recordCount() > 0);
        if (!updatable) {
            // Caught by hand because the message is checked besides the number: it has to contain
            // the query, with its runs of white space made single spaces.
            try {
                rs.setValue("Fontsize", 31);
                QFAIL("a write was taken");
            } catch (const VeskError& e) {
                QCOMPARE(e.number(), ErrNo::NotUpdatable);
                QVERIFY2(e.description().contains(sql.simplified()), qPrintable(e.description()));
            }
            QVERIFY_VESK_ERROR(rs.addNew(), ErrNo::NotUpdatable);
            QVERIFY_VESK_ERROR(rs.deleteCurrent(), ErrNo::NotUpdatable);
            // Three refused calls must leave no trace, so the table is compared with the string
            // taken before them.
            QCOMPARE(DbCon().scalar(fonts).toString(), before);
            return;
        }
        // The key read with each row is no field of the recordset.
        QCOMPARE(rs.fieldIndex("vesk_key_0"), -1);
        // Works on the last row, so a write that always went to the first row read would be
        // noticed.
        rs.moveLast();
        const QVariant fontName = rs.value("Fontnm");
        rs.setValue("Fontsize", 31);
        rs.update();
        QCOMPARE(rs.value("Fontsize").toInt(), 31);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Fontsettings WHERE Fontsize = 31").toInt(), 1);
        // The query may not read the key, so the changed row is looked up by its new size. Its
        // font name must then match the one the recordset showed before the edit.
        const int changed = DbCon().scalar("SELECT PolicyCode FROM Fontsettings WHERE Fontsize = 31").toInt();
        QCOMPARE(DbCon().scalar("SELECT Fontnm FROM Fontsettings WHERE PolicyCode = ?", {changed}), fontName);
        // For the descending query the last row is key 1, so "1:10" becomes "1:31" and the rest
        // must stay as it was. The replacement is unambiguous since the keys are 1 to 8: "1:10"
        // cannot be the tail of a longer key such as 11.
        QString expected = before;
        expected.replace(QString("%1:10").arg(changed), QString("%1:31").arg(changed));
        QCOMPARE(DbCon().scalar(fonts).toString(), expected);
        rs.deleteCurrent();
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Fontsettings WHERE PolicyCode = ?", {changed}).toInt(), 0);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Fontsettings").toInt(), 7);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt(), policyCount);
    }

    void rowGoneSinceReadIsReported()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT Fontsize FROM Fontsettings WHERE PolicyCode IN (3, 4) ORDER BY PolicyCode");
        // Removes the current row behind the recordset, which still holds it as read.
        DbCon().execute("DELETE FROM Fontsettings WHERE PolicyCode = 3");
        rs.setValue("Fontsize", 12);
        // An UPDATE that matches no row is no error to SQLite, so the recordset itself has to turn
        // it into RecordDeleted, or the edit would be lost in silence.
        QVERIFY_VESK_ERROR(rs.update(), ErrNo::RecordDeleted);
        // Drops the pending edit first, so the delete that follows is judged by itself.
        rs.cancelUpdate();
        QVERIFY_VESK_ERROR(rs.deleteCurrent(), ErrNo::RecordDeleted);
        // Seven times 10 means that the 12 reached no row and that row 4, next in the recordset,
        // was not deleted in place of 3.
        QCOMPARE(DbCon().scalar("SELECT group_concat(Fontsize, ',') FROM Fontsettings").toString(),
                 QString("10,10,10,10,10,10,10"));
    }

    // After an edit the row reads as a fresh read of the table gives it, value and type,
    // whether the column keeps the value as written or converts it.
    void editedRowReadsAsStored_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << "VARCHAR(20)" << QVariant("Ram 12");
        QTest::newRow("number in text") << "VARCHAR(20)" << QVariant(12);
        QTest::newRow("empty text") << "TEXT" << QVariant(QString(""));
        // Qt holds a null QString equal to an empty one, so comparing values alone would not show
        // a Null kept as empty text. The test therefore compares isNull and the types too.
        QTest::newRow("null text") << "TEXT" << QVariant(QString());
        QTest::newRow("null") << "INTEGER" << QVariant();
        QTest::newRow("whole number") << "INTEGER" << QVariant(7);
        QTest::newRow("numeric text in a whole number") << "INTEGER" << QVariant("8");
        // No result is fixed for 2.5 here. The test asks only that the edited row and a fresh read
        // agree on it.
        QTest::newRow("fraction in a whole number") << "INTEGER" << QVariant(2.5);
        QTest::newRow("long") << "LONG" << QVariant(qlonglong(9));
        QTest::newRow("boolean") << "BOOLEAN" << QVariant(true);
        QTest::newRow("single") << "FLOAT" << QVariant(1.25);
        QTest::newRow("double") << "DOUBLE" << QVariant(2.0);
        QTest::newRow("yes") << "BOOLEAN" << QVariant(true);
        QTest::newRow("no") << "BOOLEAN" << QVariant(false);
        QTest::newRow("yes as a number") << "BIT" << QVariant(1);
        QTest::newRow("date") << "DATETIME" << QVariant(QDate(2026, 3, 1));
        QTest::newRow("typed date") << "DATETIME" << QVariant("01/03/2026");
        QTest::newRow("date and time") << "DATETIME" << QVariant("2026-03-01 10:30:00");
        // SQLite gives a column declared MEMO numeric affinity, so the text "1.50" turns into the
        // number 1.5 when stored. The edited row has to show that result and not the text it was
        // given. "1-50" is no number and stays text.
        QTest::newRow("memo that reads as a number") << "MEMO" << QVariant("1.50");
        QTest::newRow("memo with a sign inside") << "MEMO" << QVariant("1-50");
        QTest::newRow("memo text") << "MEMO" << QVariant("Ram");
        // CURRENCY has numeric affinity as well: the blanks are ignored and 3.0e2 is stored as the
        // whole number 300, so both value and type differ from what was set.
        QTest::newRow("number in a column of no kind") << "CURRENCY" << QVariant(" 3.0e2 ");
        QTest::newRow("blob") << "BLOB" << QVariant(QByteArray("\x01\x02", 2));
    }

    // A date and time is stored as it stands whatever the machine's time zone, also one that
    // the zone skips when its clocks go forward.
    void dateAndTimeIsStoredAsItStandsInAnyZone()
    {
        const QByteArray zone = qgetenv("TZ");
        // Asked separately because qgetenv gives an empty array both for an unset variable and for
        // an empty one, and the two must be restored differently.
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        // The C library keeps the zone it has read, so a changed TZ takes effect for certain only
        // after tzset.
        tzset();
        // A failing QCOMPARE returns from the function at once. The guard puts the zone back on
        // that way out too, otherwise the later tests would run on Berlin time.
        const auto restore = qScopeGuard([&] {
            if (hadZone)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
        });
        makeScratch("DATETIME");
        Recordset rs;
        Rssetopen(rs, "SELECT v, id FROM Scratch WHERE id = 1");
        // On this day Berlin's clocks went from 02:00 straight to 03:00, so 02:30 never existed
        // there. A conversion by way of local time would shift it, for example to 03:30, or reject
        // it.
        rs.setValue("v", QString("2020-03-29 02:30:00"));
        rs.update();
        QCOMPARE(DbCon().scalar("SELECT v FROM Scratch WHERE id = 1").toString(), QString("2020-03-29 02:30:00"));
    }

    void editedRowReadsAsStored()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        makeScratch(type);
        Recordset rs;
        // v is listed twice, as fields 0 and 3. Setting it by name must refresh both, and w and id
        // between them must stay as they were.
        Rssetopen(rs, "SELECT v, w, id, v FROM Scratch WHERE id = 1");
        rs.setValue("v", value);
        rs.update();
        Recordset fresh;
        Rssetopen(fresh, "SELECT v, w, id, v FROM Scratch WHERE id = 1");
        for (int field = 0; field < fresh.fieldCount(); ++field) {
            QCOMPARE(rs.value(field), fresh.value(field));
            // QVariants of different number types can compare equal, such as 2 and 2.0, so the
            // type is checked on its own.
            QCOMPARE(rs.value(field).metaType(), fresh.value(field).metaType());
        }
        QCOMPARE(rs.isNull("v"), fresh.isNull("v"));
    }

    // A saved row's field set again to the value it holds is not written: the row is left
    // alone when nothing in it changed, and written when a field did. (A value whose stored
    // form reads back as another type is written again, which changes nothing.)
    void unchangedValuesAreNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << "VARCHAR(20)" << QVariant("Ram 12");
        QTest::newRow("number in text") << "VARCHAR(20)" << QVariant(12);
        QTest::newRow("empty text") << "TEXT" << QVariant(QString(""));
        QTest::newRow("null") << "INTEGER" << QVariant();
        QTest::newRow("whole number") << "INTEGER" << QVariant(7);
        QTest::newRow("long") << "LONG" << QVariant(qlonglong(9));
        QTest::newRow("double") << "DOUBLE" << QVariant(2.0);
        QTest::newRow("yes") << "BOOLEAN" << QVariant(true);
        QTest::newRow("no") << "BOOLEAN" << QVariant(false);
        QTest::newRow("yes as a number") << "BIT" << QVariant(1);
        QTest::newRow("date") << "DATETIME" << QVariant(QDate(2026, 3, 1));
        QTest::newRow("typed date") << "DATETIME" << QVariant("01/03/2026");
        QTest::newRow("memo text") << "MEMO" << QVariant("Ram");
        QTest::newRow("blob") << "BLOB" << QVariant(QByteArray("\x01\x02", 2));
        QTest::newRow("whole number, numeric column") << "NUMERIC" << QVariant(7);
        QTest::newRow("whole number, untyped column") << "" << QVariant(7);
    }

    void unchangedValuesAreNotWrittenAgain()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        makeScratch(type);
        DbCon().execute("CREATE TABLE Writes (n INTEGER)");
        DbCon().execute("INSERT INTO Writes (n) VALUES (0)");
        // The trigger fires for each row an UPDATE reaches, even when the new values equal the
        // old. It therefore counts writes that the table's contents could not reveal.
        DbCon().execute("CREATE TRIGGER Written AFTER UPDATE ON Scratch BEGIN UPDATE Writes SET n = n + 1; END");
        const auto writes = [] { return DbCon().scalar("SELECT n FROM Writes").toInt(); };
        {
            // The block ends the first recordset, so the second one compares against what the
            // table gives back, not against the values as they were set.
            Recordset rs;
            Rssetopen(rs, "SELECT v, w, id FROM Scratch WHERE id = 1");
            rs.setValue("v", value);
            rs.update();
        }
        const int first = writes();
        // Null set on the Null from makeScratch changes nothing, so even the first update writes
        // only for the other values.
        QCOMPARE(first, value.isNull() ? 0 : 1);
        Recordset again;
        Rssetopen(again, "SELECT v, w, id FROM Scratch WHERE id = 1");
        again.setValue("v", value);
        again.setValue("w", "kept");
        again.update();
        QCOMPARE(writes(), first);
        // Now one field is the same and one differs. The row is written exactly once more, so an
        // unchanged field must not hold back a changed one.
        again.setValue("v", value);
        again.setValue("w", "changed");
        again.update();
        QCOMPARE(writes(), first + 1);
        QCOMPARE(DbCon().scalar("SELECT w FROM Scratch WHERE id = 1").toString(), QString("changed"));
    }

    // Held, a row's edits in several updates are written in one UPDATE at writeHeld(): every
    // value set is stored, also one set back to what the row held, while the recordset reads
    // as updated; dropped, none is written; a read anew writes what is held first.
    void heldUpdatesWriteEachRowOnce_data()
    {
        // Selects how holding ends: by writeHeld, dropHeld, requery or close. All but the drop
        // must lead to the one write.
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("stored"); // a / b / c after the end
        QTest::addColumn<int>("updates");
        QTest::newRow("written") << "write" << "A2/B2/kept" << 1;
        QTest::newRow("dropped") << "drop" << "a/b/kept" << 0;
        QTest::newRow("read anew") << "requery" << "A2/B2/kept" << 1;
        QTest::newRow("closed") << "close" << "A2/B2/kept" << 1;
    }
    void heldUpdatesWriteEachRowOnce()
    {
        QFETCH(QString, end);
        QFETCH(QString, stored);
        QFETCH(int, updates);
        DbCon().execute("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, a TEXT, b TEXT, c TEXT)");
        DbCon().execute("CREATE TABLE Writes (n INTEGER)");
        DbCon().execute("INSERT INTO Writes (n) VALUES (0)");
        DbCon().execute("CREATE TRIGGER counted AFTER UPDATE ON Scratch BEGIN UPDATE Writes SET n = n + 1; END");
        DbCon().execute("INSERT INTO Scratch (id, a, b, c) VALUES (1, 'a', 'b', 'kept')");
        Recordset rs;
        Rssetopen(rs, "SELECT * FROM Scratch WHERE id = 1");
        // From here update() only gathers values. The three updates below set a twice, b once and
        // c twice, and should reach the table as a single UPDATE with A2, B2 and kept.
        rs.holdUpdates();
        rs.setValue("a", "A1");
        rs.update();
        rs.setValue("b", "B2");
        rs.setValue("c", "changed");
        rs.update();
        rs.setValue("a", "A2"); // a later step changes the first step's value
        rs.setValue("c", "kept"); // and sets one back to what the row holds
        rs.update();
        QCOMPARE(rs.text("a"), QString("A2"));
        QCOMPARE(rs.text("c"), QString("kept"));
        // A held update still ends the edit, so callers see no difference from a written one.
        QVERIFY(!rs.isEditing());
        const auto row = [] { return DbCon().scalar("SELECT a || '/' || b || '/' || c FROM Scratch").toString(); };
        QCOMPARE(row(), QString("a/b/kept"));
        // Changed behind the recordset, the row takes every value set again.
        DbCon().execute("UPDATE Scratch SET c = 'behind'");
        // The statement just above fired the trigger too, so the counter is set back and counts
        // only what the recordset writes.
        DbCon().execute("UPDATE Writes SET n = 0");
        if (end == "write")
            rs.writeHeld();
        else if (end == "drop")
            rs.dropHeld();
        else if (end == "requery")
            rs.requery();
        else
            rs.close();
        // When dropped, c keeps the "behind" written from outside. In the other cases it returns
        // to "kept", although that is what the recordset first read: a value set back is still
        // sent, not skipped as unchanged.
        QCOMPARE(row(), end == "drop" ? QString("a/b/behind") : stored);
        QCOMPARE(DbCon().scalar("SELECT n FROM Writes").toInt(), updates);
        // No longer held: the next update writes at once.
        if (end == "write") {
            rs.setValue("b", "B3");
            rs.update();
            QCOMPARE(row(), QString("A2/B3/kept"));
        }
    }

    // Held, a row whose key changes, or another row's edit, is written at once with what is
    // held of it; a held row gone by the write is reported.
    void heldUpdatesOfKeysAndOtherRows()
    {
        DbCon().execute("CREATE TABLE Scratch (id INTEGER PRIMARY KEY, a TEXT)");
        DbCon().execute("INSERT INTO Scratch (id, a) VALUES (1, 'one'), (2, 'two')");
        Recordset rs;
        Rssetopen(rs, "SELECT * FROM Scratch ORDER BY id");
        rs.holdUpdates();
        rs.setValue("a", "ONE");
        rs.update();
        // Holding covers one row at a time. The edit of row 1 is still pending here, and it is the
        // update on row 2 that forces it out.
        rs.moveNext();
        rs.setValue("a", "TWO");
        rs.update(); // another row: both are written now
        const auto rows = [] {
            return DbCon().scalar("SELECT group_concat(id || a, ',') FROM (SELECT * FROM Scratch ORDER BY id)").toString();
        };
        QCOMPARE(rows(), QString("1ONE,2TWO"));
        rs.setValue("a", "Two");
        rs.update();
        // The row has to be looked up by its old key 2 while 3 is being stored. Had the held "Two"
        // been left behind, the table would show 3TWO.
        rs.setValue("id", 3);
        rs.update(); // a changed key: written at once, with the held value
        QCOMPARE(rows(), QString("1ONE,3Two"));
        QCOMPARE(rs.text("a"), QString("Two"));
        // Holding stays on after the forced writes: this edit is pending again, which is why the
        // missing row is reported by writeHeld and not by this update.
        rs.setValue("a", "three");
        rs.update();
        DbCon().execute("DELETE FROM Scratch WHERE id = 3");
        QVERIFY_VESK_ERROR(rs.writeHeld(), ErrNo::RecordDeleted);
    }

    void changedKeyMovesTheRow()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT DefaultText.DefaultText, DefaultText.DefaID From DefaultText WHERE DefaultText.DefaID = ?",
                  {"Old"});
        // The row is added through a query that asks for "Old". It stays current and editable even
        // after its key no longer fits that condition.
        rs.addNew();
        rs.setValue("DefaID", "Old");
        rs.setValue("DefaultText", "first");
        rs.update();
        // The UPDATE must search for "Old" and set "New", and afterwards the recordset must
        // remember "New". If it kept the old key, the next update would match no row.
        rs.setValue("DefaID", "New");
        rs.update();
        rs.setValue("DefaultText", "second");
        rs.update();
        // A single entry shows that the row was renamed: a copy would have left an "Old=" entry
        // beside it.
        QCOMPARE(DbCon().scalar("SELECT group_concat(DefaID || '=' || DefaultText) FROM DefaultText WHERE DefaID IN "
                                "('Old', 'New')")
                     .toString(),
                 QString("New=second"));
    }

    // Counting rows is kept as rows go, so a walk of n rows costs n steps, not n squared:
    // at 200,000 rows a count per step would take minutes, the walk takes milliseconds.
    void walkingRowsCostsLinearTime()
    {
        constexpr int rows = 200000;
        Recordset rs;
        // The recursive query makes the numbers 1 to 200,000 without filling a table. It reads no
        // table that could be written, so it is opened read-only.
        RssetopenReadOnly(rs, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                              "SELECT x FROM n",
                          {rows});
        QElapsedTimer timer;
        timer.start();
        // The sum reaches 200,000 * 200,001 / 2 = 20,000,100,000, which is too large for 32 bits.
        qlonglong sum = 0;
        int seen = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            sum += rs.value(0).toLongLong();
            // Asks for the count at every step, which is the cost being measured, and adds 1 only
            // when it is right. A single wrong count leaves seen below rows.
            seen += rs.recordCount() == rows;
        }
        // Walking back subtracts what was added, so the sum returns to 0 only if both directions
        // meet the same values.
        for (rs.moveLast(); !rs.bof(); rs.movePrevious())
            sum -= rs.value(0).toLongLong();
        QCOMPARE(seen, rows);
        QCOMPARE(sum, 0);
        // The limit is far above the expected time, so a slow machine passes while a walk with
        // squared cost does not.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString("walk took %1 ms").arg(timer.elapsed())));
    }

    void countFollowsDeletesAndAdds()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT * FROM Fontsettings ORDER BY PolicyCode");
        // Takes out the first row, one in the middle and the last, so the walk below has to skip
        // gaps at both ends and inside.
        for (int code : {1, 4, 8}) {
            rs.moveFirst();
            QVERIFY(rs.find("PolicyCode", code));
            rs.deleteCurrent();
        }
        QCOMPARE(rs.recordCount(), 5);
        QStringList walked;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            walked << rs.text("PolicyCode");
        QCOMPARE(walked.join(','), QString("2,3,5,6,7"));
        // The last row, 8, is deleted, so moveLast has to settle on 7.
        rs.moveLast();
        QCOMPARE(rs.value("PolicyCode").toInt(), 7);
        rs.addNew();
        rs.setValue("PolicyCode", 9);
        rs.update();
        QCOMPARE(rs.recordCount(), 6);
        // The step is moveFirst, not moveNext: after each delete it finds the first row still
        // there. When the sixth is gone it finds none and sets eof, which ends the loop.
        for (rs.moveFirst(); !rs.eof(); rs.moveFirst())
            rs.deleteCurrent();
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(rs.bof() && rs.eof());
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Fontsettings").toInt(), 0);
    }

    // find compares texts as the connection's VESK_NOCASE does, in every script.
    void findAgreesWithTheCollation_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sought");
        QTest::newRow("umlaut") << QString::fromUtf8("äRZTE") << QString::fromUtf8("Ärzte");
        QTest::newRow("greek") << QString::fromUtf8("σωμα") << QString::fromUtf8("ΣΩΜΑ");
        QTest::newRow("cyrillic") << QString::fromUtf8("лАДА") << QString::fromUtf8("Лада");
        // A different letter, not a different case of the same one, so that a comparison dropping
        // accents would be noticed if the collation keeps them.
        QTest::newRow("other letters") << QString::fromUtf8("Arzte") << QString::fromUtf8("Ärzte");
    }

    void findAgreesWithTheCollation()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sought);
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (1, 'Maruti'), (2, ?)", {stored});
        // SQLite's own answer is the measure. The test does not state which pairs are equal, only
        // that find and the collation decide alike.
        const bool same = DbCon().scalar("SELECT count(*) FROM Make WHERE Make = ? COLLATE VESK_NOCASE", {sought})
                              .toInt() == 1;
        Recordset rs;
        Rssetopen(rs, "SELECT * FROM Make ORDER BY Makeno");
        QCOMPARE(rs.find("make", sought), same);
        if (same)
            QCOMPARE(rs.value("Makeno").toInt(), 2);
    }

    void valuesAreCheckedBeforeWriting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("error");
        // One character more than the column's declared width. storedFormsOfValues shows that
        // exactly 20 is accepted.
        QTest::newRow("21 characters in Text(20)") << "Reporttext" << QVariant(QString(21, 'x')) << ErrNo::FieldTooSmall;
        QTest::newRow("text in a Long") << "Reportno" << QVariant("twelve") << ErrNo::TypeMismatch;
        // 2^31 is 2147483648, one more than the largest signed 32-bit number. The same number is
        // tried below as text, so the range must hold after conversion too.
        QTest::newRow("Long past 32 bits") << "Reportno" << QVariant(qlonglong(1) << 31) << ErrNo::Overflow;
        // Typed dates are read as day/month/year, and February has no 31st. The date is refused,
        // not rolled over into March.
        QTest::newRow("not a date") << "ReportDate" << QVariant("31/02/2026") << ErrNo::TypeMismatch;
        QTest::newRow("text in a Yes/No") << "Issubmit" << QVariant("maybe") << ErrNo::TypeMismatch;
        QTest::newRow("Long past 32 bits as text") << "Reportno" << QVariant("2147483648") << ErrNo::Overflow;
        QTest::newRow("NaN in a Long") << "Reportno" << QVariant(std::nan("")) << ErrNo::Overflow;
        // Single precision ends near 3.4028e38. 3.5e38 is an ordinary double but would become
        // infinity when narrowed.
        QTest::newRow("FLOAT past single precision") << "ST" << QVariant(3.5e38) << ErrNo::Overflow;
        QTest::newRow("FLOAT past single precision, negative") << "ST" << QVariant(-1e39) << ErrNo::Overflow;
        QTest::newRow("NaN in a FLOAT") << "ST" << QVariant(std::nan("")) << ErrNo::Overflow;
        QTest::newRow("infinity in a DOUBLE")
            << "SumInsured" << QVariant(std::numeric_limits<double>::infinity()) << ErrNo::Overflow;
        // 0xD83D is the first half of a UTF-16 pair and needs a second half after it. Followed by
        // "1" it is no character and has no valid UTF-8 form to store.
        QTest::newRow("lone high surrogate before a letter")
            << "Reporttext" << QVariant(QString("MF-") + QChar(0xD83D) + "1") << ErrNo::TypeMismatch;
        QTest::newRow("lone low surrogate at the end") << "INSURED" << QVariant(QString("Ram") + QChar(0xDE00))
                                                       << ErrNo::TypeMismatch;
        // A signed 64-bit key ends near 9.22e18, so this double cannot be converted to one.
        QTest::newRow("key past 64 bits") << "Transactionno" << QVariant(9.3e18) << ErrNo::Overflow;
    }

    void valuesAreCheckedBeforeWriting()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, error);
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyMaster.* FROM PolicyMaster WHERE Transactionno = ?", {1});
        rs.addNew();
        rs.setValue("Transactionno", 1);
        // The error has to come from setValue already, before update, so the caller learns which
        // field is wrong. The key is set beforehand, leaving this value as the only fault.
        QVERIFY_VESK_ERROR(rs.setValue(field, value), error);
        // Gives up the started row. The empty table below shows that addNew and setValue alone
        // store nothing.
        rs.cancelUpdate();
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 0);
    }

    void storedFormsOfValues()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyMaster.* FROM PolicyMaster");
        rs.addNew();
        rs.setValue("Transactionno", 5);
        rs.setValue("Reporttext", QString(20, 'x'));    // exactly the width is fine
        rs.setValue("ReportDate", QDate(2026, 3, 1));   // ISO text
        rs.setValue("PeriodFromdate", "01/03/2026");    // typed day/month/year
        rs.setValue("ST", 100.0 / 3.0);                 // single precision
        rs.setValue("Professionalfee", 1234.5);         // whole number, half to even
        rs.setValue("Issubmit", true);
        rs.update();
        QCOMPARE(rs.text("ReportDate"), QString("2026-03-01"));
        QCOMPARE(rs.text("PeriodFromdate"), QString("2026-03-01"));
        // The column keeps about 33.333332 instead of 33.333333333, so the expected value is
        // narrowed to float and widened again. Comparing with the plain double would fail.
        QCOMPARE(rs.value("ST").toDouble(), double(float(100.0 / 3.0)));
        // 1234.5 lies exactly between two whole numbers and goes to the even one, 1234. Rounding
        // halves up would give 1235.
        QCOMPARE(rs.value("Professionalfee").toInt(), 1234);
        QCOMPARE(rs.value("Issubmit").toInt(), 1);
        QCOMPARE(rs.value("Reciptno").toInt(), 0); // column default read back

        // The edges that still fit, stored as they are.
        const qlonglong bigKey = (qlonglong(1) << 53) + 1; // not exact as a double
        const QString pair = QString("Ram ") + QChar(0xD83D) + QChar(0xDE97);   // a surrogate pair is one character
        rs.addNew();
        rs.setValue("Transactionno", bigKey);
        // Just below the limit of single precision, so it is rounded to the nearest float and not
        // refused.
        rs.setValue("ST", 3.4e38);
        rs.setValue("Reportno", std::numeric_limits<qint32>::max());
        rs.setValue("INSURED", pair);
        rs.update();
        QCOMPARE(rs.value("Transactionno").toLongLong(), bigKey);
        QCOMPARE(rs.value("ST").toDouble(), double(float(3.4e38)));
        QCOMPARE(rs.text("INSURED"), pair);
        QCOMPARE(DbCon().scalar("SELECT INSURED FROM PolicyMaster WHERE Transactionno = ?", {bigKey}).toString(), pair);

        // Keys SQLite hands out past 32 bits are read back by their 64-bit rowid.
        rs.addNew();
        rs.setValue("Reporttext", "next");
        rs.update();
        // No key was set, so SQLite takes the highest plus one, 2^53 + 2. Cut to 32 bits or passed
        // through a narrower type, the new row could not be found and read back.
        QCOMPARE(rs.value("Transactionno").toLongLong(), bigKey + 1);
        rs.moveFirst();
        QVERIFY(rs.find("Transactionno", bigKey + 1));
        QCOMPARE(rs.text("Reporttext"), QString("next"));
        rs.moveFirst();
        QVERIFY(!rs.find("Transactionno", bigKey - 1)); // 2^53 equals bigKey as doubles
    }

    void joinsAndReadOnlyRecordsetsRefuseWrites()
    {
        Recordset rs;
        Rssetopen(rs,
                  "SELECT PolicyHeading.PolicyType, Fontsettings.Fontnm FROM PolicyHeading INNER JOIN Fontsettings ON "
                  "PolicyHeading.PolicyCode = Fontsettings.PolicyCode");
        QVERIFY_VESK_ERROR(rs.setValue("Fontnm", "Tahoma"), ErrNo::NotUpdatable);
        // The same plain query is writable when opened with Rssetopen, so here the refusal comes
        // from how it was opened, not from the SQL.
        RssetopenReadOnly(rs, "SELECT Fontsettings.* FROM Fontsettings");
        QVERIFY_VESK_ERROR(rs.setValue("Fontnm", "Tahoma"), ErrNo::NotUpdatable);
    }

    void statementThatChangesLeavesRecordsetClosed()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT * FROM Settings");
        // A statement without a result still runs when opened. The recordset then holds neither
        // its rows nor the earlier ones from Settings, so callers must check isOpen before
        // reading.
        Rssetopen(rs, "CREATE TABLE Scratch (a INTEGER)");
        QVERIFY(!rs.isOpen());
        QVERIFY(DbCon().tableExists("scratch"));
    }

    void errorsCarryNumberAndSql()
    {
        Recordset rs;
        // The exception is caught by hand since its text is checked as well: the SQL in it tells
        // which query failed.
        try {
            Rssetopen(rs, "SELECT * FROM NoSuchTable");
            QFAIL("no error");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ErrNo::TableNotFound);
            QVERIFY(e.description().contains("SELECT * FROM NoSuchTable"));
        }
    }

private:
    // Owns the program folder of the running test. It is set in init and null again after cleanup,
    // so DbCon() is to be used only between the two.
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// Starts the tests with a QCoreApplication, so no display is needed to run them.
QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
