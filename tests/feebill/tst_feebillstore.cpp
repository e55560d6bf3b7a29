/*
 * Runs the fee bill's storage against a real database and checks both what FeeBillStore returns
 * and what the tables hold. A row travels as a list of cell texts with its key in the last cell:
 * saveRow adds it when the key is empty, updates it when there is one, and returns the key, which
 * the caller must put in the cells for the next save. The init method builds a new program folder
 * and connects to it before each test and each data row, so no rows carry over. The upgrade test
 * alone opens its own connection in memory.
 */
#include "TestProgramFolder.h"
#include "feebill/BillTable.h"
#include "feebill/FeeBillStore.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

#include <QtTest>

using namespace vesk;

namespace {

// A report number to hang rows on. The row tests add no PolicyMaster record for it, so the bill's
// rows can be stored without one; the header test inserts it itself.
constexpr qint32 Report = 41;

// The cells in grid order: number, from, date, to, distance, mode, visits, rate, amount, one more
// text and the key. An empty key makes it a new row.
QStringList travel(const QString& from, const QString& date, const QString& amount, const QString& key = {})
{
    return {"1", from, date, "Pune", "100", "Car", "2", "5", amount, "Surveyor", key};
}

// Reads the column directly and not through FeeBillStore, so a test sees the stored form, such as
// a NULL or an ISO date. Names cannot be bound as parameters and are put into the text; the key is
// bound.
QVariant field(const QString& table, const QString& name, const QString& keyField, qint64 key)
{
    // Names from the fixed lists of this test.
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(name, table, keyField), {key});
}

// Counts only the rows of report 41, so rows that a test adds for Report + 1 do not show here.
int rowsOf(const BillTable& table)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Transactionno = ?").arg(table.table), {Report}).toInt();
}

} // namespace

// The fee bill's SQL: rows stored and read back by key, the template, the earlier values,
// the addressee and the header fields.
class TestFeeBillStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    // Drops the folder after each test, so that the next init starts from a new one.
    void cleanup() { m_folder.reset(); }

    // The upgrade rounds a tax stored unrounded to the paisa its bill prints (a half paisa to
    // the even paisa), notes the bills it rounded, and leaves a tax already at its paisa.
    void upgradeRoundsStoredTaxesToThePaisa()
    {
        Connection c;
        c.openInMemory();
        // Stops at step 24 so that the taxes can be inserted before the rounding; step 25 is then
        // run alone over the existing rows.
        Schema::ladder().runSteps(c, 0, 24);
        // Each pair is the stored tax and what the upgrade must leave. 10.125 is an exact half
        // paisa and goes to 10.12. A float widened to double, about 123.8499985 for 123.85, counts
        // as already at its paisa and must not be touched, and NULL stays NULL.
        const QList<std::pair<QVariant, QVariant>> taxes{
            {123.8472, 123.85}, {1306.797, 1306.8}, {10.125, 10.12}, {double(float(123.85)), double(float(123.85))},
            {double(float(12345.67)), double(float(12345.67))}, {QVariant(), QVariant()}};
        for (int i = 0; i < taxes.size(); ++i)
            c.execute("INSERT INTO PolicyMaster (Transactionno, Reporttext, Servicetax) VALUES (?, ?, ?)",
                      {i + 1, QStringLiteral("F-%1/2026").arg(i + 1), taxes.at(i).first});
        Schema::ladder().runSteps(c, 24, 25);
        for (int i = 0; i < taxes.size(); ++i) {
            const QVariant stored = c.scalar("SELECT Servicetax FROM PolicyMaster WHERE Transactionno = ?", {i + 1});
            QCOMPARE(stored.isNull(), taxes.at(i).second.isNull());
            // Doubles are compared to about twelve digits, enough to tell the widened float from a
            // plain 123.85.
            QCOMPARE(stored.toDouble(), taxes.at(i).second.toDouble());
        }
        const QString note = c.scalar("SELECT Note FROM UpgradeNote WHERE Version = 25").toString();
        // Only the first three bills changed, so only F-1 to F-3 are named; the full stop after
        // the third shows that the list ends there.
        QVERIFY2(note.endsWith(QStringLiteral(": F-1/2026, F-2/2026, F-3/2026.")), qPrintable(note));
    }

    void templateInTheOrderOfTheBill()
    {
        const QList<QStringList> lines = FeeBillStore::templateLines();
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0).at(1), QStringLiteral("Professional Fees"));
        QCOMPARE(lines.at(2).at(1), QStringLiteral("Digital Photo Charges"));
        QCOMPARE(lines.at(4).at(1), QStringLiteral("Other Charges"));
        // A template line carries no key, so its first save adds a row to the report.
        for (const QStringList& line : lines)
            QVERIFY(line.at(BillTable::lines().keyCol()).isEmpty());
    }

    // A row is added once, then updated by its key; what was stored reads back as typed.
    void rowStoredOnceAndReadBack()
    {
        const BillTable& t = BillTable::travelling();
        const qint64 key = FeeBillStore::saveRow(t, Report, travel("Mumbai", "05/03/2026", "1000"));
        QVERIFY(key > 0);
        // The same cells with the key filled in must return the same key and leave one row. 100 x
        // 2 x 5 would be 1,000, but the 1200 given is what reads back, so saveRow stores the
        // amount as it stands.
        QCOMPARE(FeeBillStore::saveRow(t, Report, travel("Mumbai", "05/03/2026", "1200", QString::number(key))), key);
        QCOMPARE(rowsOf(t), 1);
        const QList<QStringList> rows = FeeBillStore::rows(t, Report);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0), travel("Mumbai", "05/03/2026", "1200", QString::number(key)));
        // 05/03/2026 is the fifth of March; with day and month swapped it would be stored as
        // 2026-05-03.
        QCOMPARE(field(t.table, "travel_date", t.keyField, key).toString(), QStringLiteral("2026-03-05"));
    }

    void guardAndCleared_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("storedBefore");
        QTest::addColumn<bool>("written");
        QTest::newRow("new row without amount skipped") << "" << false << false;
        QTest::newRow("new row with 0 skipped") << "0" << false << false;
        QTest::newRow("new row with text skipped") << "abc" << false << false;
        // The guard is for new rows only. If it also skipped a stored row, the old 400 would come
        // back at the next load although the user had cleared it.
        QTest::newRow("stored row's cleared amount written back") << "" << true << true;
        QTest::newRow("stored row's 0 written back") << "0" << true << true;
    }
    void guardAndCleared()
    {
        QFETCH(QString, amount);
        QFETCH(bool, storedBefore);
        QFETCH(bool, written);
        const BillTable& t = BillTable::halting();
        QString key;
        if (storedBefore)
            key = QString::number(FeeBillStore::saveRow(t, Report, {"1", "A", "2", "0", "200", "400", ""}));
        const qint64 result = FeeBillStore::saveRow(t, Report, {"1", "A", "2", "0", "200", amount, key});
        // A key above 0 means that the row was written; for a skipped row the result is not
        // positive.
        QCOMPARE(result > 0, written);
        QCOMPARE(rowsOf(t), storedBefore ? 1 : 0);
        // Cell 5 is the amount. An empty text and "0" each read back as given, so a cleared amount
        // does not turn into 0.
        if (storedBefore)
            QCOMPARE(FeeBillStore::rows(t, Report).at(0).at(5), amount);
    }

    void rowPassedByHoldsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("passedBy");
        QTest::newRow("halting typed, no amount")
            << "halting" << QStringList{"1", "A", "1", "4", "500", "", ""} << true;
        QTest::newRow("halting typed, amount 0")
            << "halting" << QStringList{"1", "A", "1", "4", "500", "0", ""} << true;
        QTest::newRow("halting with its amount") << "halting" << QStringList{"1", "A", "", "", "", "400", ""} << false;
        // The key 7 marks a stored row, which is written even with its amount cleared, so it is
        // not passed by.
        QTest::newRow("stored row, amount cleared") << "halting" << QStringList{"1", "A", "1", "4", "500", "", "7"}
                                                    << false;
        // The row number in cell 0 and a lone blank do not count as typing.
        QTest::newRow("empty row") << "other" << QStringList{"2", " ", "", ""} << false;
        QTest::newRow("description alone") << "other" << QStringList{"1", "Courier", "", ""} << true;
        // A new travel row starts with 1 visit, so a 1 in cell 6 does not show that anyone typed.
        // The next row has 2 there, which only typing would give.
        QTest::newRow("travel row the Enter key added")
            << "travelling" << QStringList{"2", "", "", "", "", "", "1", "", "", "", ""} << false;
        QTest::newRow("travel row, visits typed")
            << "travelling" << QStringList{"2", "", "", "", "", "", "2", "", "", "", ""} << true;
    }
    // The save's guard passes by a new row without an amount: whether the user typed into it.
    void rowPassedByHoldsWhatWasTyped()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, cells);
        QFETCH(bool, passedBy);
        const BillTable& t = table == QLatin1String("halting") ? BillTable::halting()
                             : table == QLatin1String("other") ? BillTable::other()
                                                               : BillTable::travelling();
        QCOMPARE(FeeBillStore::passedBy(t, cells), passedBy);
    }

    void emptyDateIsNullBadDateRefused()
    {
        const BillTable& t = BillTable::travelling();
        const qint64 key = FeeBillStore::saveRow(t, Report, travel("Mumbai", "", "1000"));
        QVERIFY(field(t.table, "travel_date", t.keyField, key).isNull());
        QCOMPARE(FeeBillStore::rows(t, Report).at(0).at(2), QString());
        try {
            // 31/02/2026 has the right form but is no day of the calendar, so the check goes
            // beyond the pattern. The error must come before anything is written: the count below
            // still finds only the first row.
            FeeBillStore::saveRow(t, Report, travel("Mumbai", "31/02/2026", "1000"));
            QFAIL("a malformed date was stored");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ErrNo::TypeMismatch);
        }
        QCOMPARE(rowsOf(t), 1);
    }

    void overlongTextRefused()
    {
        try {
            // 51 characters are more than the place field takes; the row is refused with an error
            // and not cut to fit.
            FeeBillStore::saveRow(BillTable::travelling(), Report, travel(QString(51, u'x'), "", "1000"));
            QFAIL("an overlong place was stored");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ErrNo::FieldTooSmall);
        }
    }

    // Expense rows are numbered by position at load; lines keep their Sequence.
    void rowsNumberedByPosition()
    {
        const BillTable& t = BillTable::other();
        // The rows are saved with the numbers 3 and 4 and must come back as 1 and 2, so the saved
        // number is not what the load shows. The row of the other report must not appear among
        // them.
        for (const char* srno : {"3", "4"})
            FeeBillStore::saveRow(t, Report, {srno, "Courier", "50", ""});
        FeeBillStore::saveRow(t, Report + 1, {"1", "Elsewhere", "70", ""});
        const QList<QStringList> rows = FeeBillStore::rows(t, Report);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("1"));
        QCOMPARE(rows.at(1).at(0), QStringLiteral("2"));
        QCOMPARE(FeeBillStore::rows(BillTable::lines(), Report).size(), 0);
    }

    void deleteRemovesOneRow()
    {
        const BillTable& t = BillTable::other();
        const qint64 a = FeeBillStore::saveRow(t, Report, {"1", "Courier", "50", ""});
        FeeBillStore::saveRow(t, Report, {"2", "Copies", "20", ""});
        FeeBillStore::deleteRow(t, a);
        // Key 0 belongs to no stored row, so this call must change nothing; one of the two rows is
        // left.
        FeeBillStore::deleteRow(t, 0);
        QCOMPARE(rowsOf(t), 1);
    }

    void earlierValuesOncEachSorted()
    {
        const BillTable& t = BillTable::travelling();
        FeeBillStore::saveRow(t, Report, travel("Thane", "", "10"));
        FeeBillStore::saveRow(t, Report + 1, travel("Mumbai", "", "10"));
        // Differs from the first place only in its capital, so the two are listed once, as Thane.
        // The values come from three reports, and Mumbai, saved second, is listed first.
        FeeBillStore::saveRow(t, Report + 2, travel("thane", "", "10"));
        QCOMPARE(FeeBillStore::earlierValues(t, QStringLiteral("travel_from")),
                 (QStringList{QStringLiteral("Mumbai"), QStringLiteral("Thane")}));
        try {
            // dist_km holds a number, and asking for its values must raise an error instead of
            // returning a list.
            FeeBillStore::earlierValues(t, QStringLiteral("dist_km"));
            QFAIL("a number field was listed");
        } catch (const VeskError&) {
        }
    }

    void billTo_data()
    {
        QTest::addColumn<QString>("address2");
        QTest::addColumn<QString>("division");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full") << "Fort" << "DO 3" << "Acme General\r\nMG Road\r\nFort\r\nDO 3 113400\r\nMumbai";
        // An empty second address line leaves no blank line behind, whereas a missing division
        // keeps its line, which then begins with the blank before the branch code.
        QTest::newRow("no second address line") << "" << "DO 3" << "Acme General\r\nMG Road\r\nDO 3 113400\r\nMumbai";
        QTest::newRow("no division") << "Fort" << "" << "Acme General\r\nMG Road\r\nFort\r\n 113400\r\nMumbai";
    }
    void billTo()
    {
        QFETCH(QString, address2);
        QFETCH(QString, division);
        QFETCH(QString, expected);
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (9001, 'Acme General')"));
        // Empty texts are inserted as NULL, so the address is also built from fields that have no
        // value.
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchAddress1, BranchAddress2, "
                                       "BRDIV, BranchCode, City) VALUES (9002, 9001, 'MG Road', ?, ?, '113400', 'Mumbai')"),
                        {address2.isEmpty() ? QVariant() : QVariant(address2),
                         division.isEmpty() ? QVariant() : QVariant(division)});
        QCOMPARE(FeeBillStore::billTo(9001, 9002), expected);
        // With a known company but an unknown branch the result is empty, not the company's name
        // alone.
        QCOMPARE(FeeBillStore::billTo(9001, 9999), QString());
    }

    void headerWrittenAndRead()
    {
        DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno) VALUES (?)"), {Report});
        Recordset policy;
        Rssetopen(policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {Report});
        BillHeader h;
        h.serviceTax = "185.4";
        h.rate = "12.36";
        h.photoNo = "12";
        h.photoRate = "10";
        // The assessed amount is kept in whole rupees, so 45000.60 reads back as 45001, and the
        // comma in the estimate below is dropped, giving 1250.
        h.assessed = "45000.60";
        h.estimate = "1,250";
        h.billTo = "Acme";
        h.onTotal = true;
        h.totalFees = "3070";
        const BillSubTotals sub{"1000", "120", "400", "50"};
        FeeBillStore::writeHeader(policy, h, &sub);
        // Opens the record again so that the header is read from the database and not from values
        // still held by the recordset that wrote it.
        Rssetopen(policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {Report});
        const BillHeader back = FeeBillStore::header(policy);
        QCOMPARE(back.serviceTax, QStringLiteral("185.4"));
        QCOMPARE(back.rate, QStringLiteral("12.36"));
        QCOMPARE(back.assessed, QStringLiteral("45001"));
        QCOMPARE(back.estimate, QStringLiteral("1250"));
        QCOMPARE(back.totalFees, QStringLiteral("3070"));
        QVERIFY(back.onTotal);
        // received was not set above, so it has to read back as false.
        QVERIFY(!back.received);
        // The third sub-total, 400, goes to Heltage and the second, 120, to PhotoAmount; a change
        // in the order of BillSubTotals would show here.
        QCOMPARE(policy.value("Heltage").toInt(), 400);
        QCOMPARE(policy.value("PhotoAmount").toInt(), 120);
    }
};

QTEST_GUILESS_MAIN(TestFeeBillStore)
#include "tst_feebillstore.moc"
