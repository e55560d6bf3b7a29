/*
 * Saves one machine letter and one motor letter, runs the query the Open Report list uses for one
 * kind, and compares the single row it returns, column by column. Both letters are stored for each
 * kind, so a query that mixed the two would return a second row or the wrong one.
 */
#include "ValuationFixture.h"

#include "app/OpenReportQuery.h"
#include "platform/db/Connection.h"
#include "valuation/MachineLetterStore.h"
#include "valuation/MotorLetterStore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace vesk;

// Saved letters of both kinds are what the Open Report window lists for them.
class TestValuationListed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedLettersAreListed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("firstRow");
        // Kind 5 lists motor letters and 6 machine letters. Each letter is the first of its own
        // table, so both expected rows start with id 1.
        QTest::newRow("motor") << 5
                               << QStringList{"1", "7", "17/12/2026", "The Branch Manager", "Pune", "Shri Patel", "Kothrud"};
        // The fourth column comes from valutaerName, not from fors: "The Divisional " appears
        // nowhere in the row.
        QTest::newRow("machinery") << 6
                                   << QStringList{"1", "12", "17/12/2026", "New India, DO 3", "Ahmedabad", "Patel Works",
                                                  "Vatva"};
    }
    void savedLettersAreListed()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, firstRow);
        // Must stand before the first save, which needs its connection.
        test::ValuationFolder folder;
        MachineLetterStore::Letter machine;
        machine.reportNo = QStringLiteral("12");
        machine.reportDate = QDate(2026, 12, 17);
        machine.fors = QStringLiteral("The Divisional ");
        machine.valutaerName = QStringLiteral("New India, DO 3");
        machine.valutaerAdd1 = QStringLiteral("Ahmedabad");
        machine.froms = QStringLiteral("Patel Works");
        machine.fromsAddress = QStringLiteral("Vatva");
        MachineLetterStore::save(machine, {});
        MotorLetterStore::Letter motor;
        motor.reportNo = QStringLiteral("7");
        motor.reportDate = QDate(2026, 12, 17);
        motor.toName = QStringLiteral("The Branch Manager");
        motor.toAddress = QStringLiteral("Pune");
        motor.forName = QStringLiteral("Shri Patel");
        motor.forAddress = QStringLiteral("Kothrud");
        MotorLetterStore::save(motor, {});

        const OpenReportQuery::ListQuery list =
            OpenReportQuery::listQuery(kind, QStringLiteral("Report Number"), QString(), false);
        QSqlQuery q = DbCon().query(list.sql, list.params);
        QVERIFY(q.next());
        QStringList row;
        // Takes as many columns as the query gives, so an added or missing column fails the
        // comparison too.
        for (int c = 0; c < q.record().count(); ++c)
            row << q.value(c).toString();
        QCOMPARE(row, firstRow);
        QVERIFY(!q.next());
    }
};

QTEST_MAIN(TestValuationListed)
#include "tst_valuationlisted.moc"
