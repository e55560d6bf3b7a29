/*
 * Stores a few assessment lines, runs the totals check once, changes the neighbouring line in one
 * of several ways and runs the check again. The second verdict must fit what is stored at that
 * moment, so a sum remembered from the first run would be caught. Each data row gives the
 * neighbour's starting estimate, the kind of change and the total expected past the limit.
 */
#include "TestProgramFolder.h"
#include "assessment/LineTotalsCheck.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QTest>

using namespace vesk;

namespace {

constexpr qint32 Report = 7;
// The stored lines use these keys, and the update and delete statements below name key 2
// literally, so they must change together.
constexpr qint64 Checked = 1; // the line checked
constexpr qint64 Other = 2;   // the line changed beside it

// The line as it would be stored next, with only its key, serial number and estimate filled in.
AssessmentLine checkedLine(double estimate)
{
    AssessmentLine line;
    line.auttran = Checked;
    line.srno = 1;
    line.estimated = estimate;
    return line;
}

// Turns the check's exception into a yes or no. Only VeskError counts as a refusal.
bool refused(double estimate)
{
    try {
        LineTotalsCheck::check(Report, checkedLine(estimate));
    } catch (const VeskError&) {
        return true;
    }
    return false;
}

} // namespace

// The check sums the report's other lines as they are stored whichever way they changed
// after an earlier check: on the sheet's connection, by another one, undone by a rollback,
// deleted, or the table emptied at once.
class TestLineTotalsCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheStoredLines_data()
    {
        QTest::addColumn<double>("otherBefore");
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("reached"); // the total past the limit after it; 0 for none
        QTest::newRow("raised here") << 1000.0 << "raise" << 2.2e9;
        QTest::newRow("raised by another connection") << 1000.0 << "raise elsewhere" << 2.2e9;
        QTest::newRow("lowered, then rolled back") << 2.1e9 << "lower, roll back" << 2.2e9;
        QTest::newRow("lowered here") << 2.1e9 << "lower" << 0.0;
        QTest::newRow("deleted") << 2.1e9 << "delete" << 0.0;
        QTest::newRow("table emptied") << 2.1e9 << "empty" << 0.0;
        QTest::newRow("a new line") << 1000.0 << "add" << 2200001000.0;
    }

    void followsTheStoredLines()
    {
        QFETCH(double, otherBefore);
        QFETCH(QString, change);
        QFETCH(double, reached);
        test::TestProgramFolder folder;
        folder.connect();
        Connection& db = DbCon();
        const QString insert = QStringLiteral("INSERT INTO Assessment (Auttran, Transactionno, Subgroupcode, groupcode, "
                                              "srno, Estimated) VALUES (?, ?, 1, 1, ?, ?)");
        // The checked line is stored with 10, yet the refusal must name 2200000000 and not
        // 2200000010: the typed estimate replaces the stored one in the sum.
        db.execute(insert, {Checked, Report, 1, 10.0});
        db.execute(insert, {Other, Report, 2, otherBefore});
        db.execute(insert, {3, Report + 1, 1, 2.1e9}); // another report's line counts for nothing
        const double typed = 1e8;
        QCOMPARE(refused(0), false);
        // With 2.1e9 beside it the typed 1e8 makes 2.2e9 and is refused; with 1000 it makes
        // 100001000 and passes. These two checks also come before the change, so they could leave
        // an outdated sum behind.
        QCOMPARE(refused(typed), otherBefore + typed > LineTotalsCheck::MostTotal);

        const QString raise = QStringLiteral("UPDATE Assessment SET Estimated = 2.1e9 WHERE Auttran = 2");
        const QString lower = QStringLiteral("UPDATE Assessment SET Estimated = 5 WHERE Auttran = 2");
        if (change == QLatin1String("raise")) {
            db.execute(raise);
        } else if (change == QLatin1String("raise elsewhere")) {
            // Writes to the database file directly, so the statement does not pass through db.
            test::execOnFile(folder.databasePath(), {raise});
        } else if (change == QLatin1String("lower, roll back")) {
            // Never committed, so leaving this branch rolls the update back. Inside it the lowered
            // 5 counts and the line passes; afterwards 2.1e9 counts again.
            Transaction tx;
            db.execute(lower);
            QVERIFY(!refused(typed));
        } else if (change == QLatin1String("lower")) {
            db.execute(lower);
        } else if (change == QLatin1String("delete")) {
            db.execute(QStringLiteral("DELETE FROM Assessment WHERE Auttran = 2"));
        } else if (change == QLatin1String("empty")) {
            db.execute(QStringLiteral("DELETE FROM Assessment"));
        } else if (change == QLatin1String("add")) {
            // The sum becomes 1000 + 2.1e9 + 1e8 = 2200001000.
            db.execute(insert, {4, Report, 3, 2.1e9});
        }
        QCOMPARE(refused(typed), reached > 0);
        if (reached > 0) {
            // The message names the total reached.
            try {
                LineTotalsCheck::check(Report, checkedLine(typed));
            } catch (const VeskError& e) {
                // Written without exponent or decimals, as the message is searched for the plain
                // digits.
                const QString figure = QString::number(reached, 'f', 0);
                QVERIFY2(e.description().contains(figure), qPrintable(e.description()));
            }
        }
    }
};

QTEST_MAIN(TestLineTotalsCheck)
#include "tst_linetotalscheck.moc"
