/*
 * Exercises the SQL behind the totals against a database in a test program folder. Rows are
 * inserted with plain SQL or saved through TotalsStore and PaintStore, then read back through the
 * stores or by direct query, so both directions are covered. The shared state is the connection
 * behind DbCon(): init sets up a new folder and connects before each test and each data row, and
 * cleanup drops the folder afterwards. Tests may therefore assume that no rows from an earlier run
 * remain.
 */
#include "TestProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "totals/PaintStore.h"
#include "totals/TotalsStore.h"

#include <QSqlQuery>
#include <QtTest>

using namespace vesk;

namespace {

// The report under test; Report + 1 and 4711 serve as other reports.
constexpr qint32 Report = 31;

// An empty QVariant is bound as NULL, so by default a line has a first tax of 12.5 and no second
// one. The bound values must stay in the order of the column list.
void addLine(int group, int sub, double estimate, double metal, double labour, bool endorsement = false,
             QVariant tax1 = 12.5, QVariant tax2 = QVariant(), bool delitm = false, bool addendum = false, qint32 trn = Report)
{
    DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, Estimated, AssessedXdep, "
                                   "labour, Endorsment, Tax1, Tax2, DELITM, AddedDum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {trn, group, sub, estimate, metal, labour, endorsement, tax1, tax2, delitm, addendum});
}

// The table name is pasted into the text because SQL placeholders can stand for values only; pass
// fixed names.
int rowsOf(const QString& table)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Transactionno = ?").arg(table), {Report}).toInt();
}

} // namespace

// The SQL of the totals: the report's lines in buckets, the stored estimate totals and the
// painting tables.
class TestTotalsStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private Q_SLOTS:
    // QtTest calls this before every test function and again for every data row.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    // Lines of one group, sub-group, mark and taxes make one bucket; every line of the
    // report counts, lines not allowed and the addendum's included; other reports do not.
    void bucketsOfTheReport()
    {
        addLine(1, 1, 1000, 900, 0);
        addLine(1, 1, 500, 400, 0, false, 12.5, QVariant(), true);
        addLine(1, 1, 300, 300, 0, false, 12.5, QVariant(), false, true);
        addLine(1, 1, 200, 200, 0, true);
        addLine(2, 7, 700, 0, 650, false, QVariant(), 2);
        addLine(2, 99, 100, 0, 90); // its sub-group is gone
        addLine(1, 1, 5000, 5000, 0, false, 12.5, QVariant(), false, false, Report + 1);
        // The seven lines make four buckets: the first three share one, the endorsed line,
        // sub-group 7 and sub-group 99 have their own, and the line of the other report is left
        // out.
        const std::vector<AmountBucket> b = TotalsStore::buckets(Report);
        QCOMPARE(int(b.size()), 4);
        const auto find = [&](int group, int sub, bool endorsement) {
            for (const AmountBucket& x : b)
                if (x.groupcode == group && x.subgroupcode == sub && x.endorsement == endorsement)
                    return x;
            return AmountBucket{};
        };
        const AmountBucket parts = find(1, 1, false);
        // 1000 + 500 + 300, with the line not allowed and the addendum's line included.
        QCOMPARE(parts.amounts.estimate, 1800.0);
        QCOMPARE(parts.amounts.metal, 1600.0);
        QCOMPARE(*parts.tax1, 12.5);
        // A NULL tax arrives as an empty optional and not as 0.
        QVERIFY(!parts.tax2.has_value());
        QVERIFY(!parts.painting);
        QCOMPARE(find(1, 1, true).amounts.metal, 200.0);
        const AmountBucket painting = find(2, 7, false);
        QVERIFY(painting.painting);
        QVERIFY(!painting.tax1.has_value());
        QCOMPARE(*painting.tax2, 2.0);
        QCOMPARE(painting.amounts.labour, 650.0);
        const AmountBucket orphan = find(2, 99, false);
        QCOMPARE(orphan.amounts.labour, 90.0);
        // A line whose sub-group has no record is still summed, but is not marked as painting.
        QVERIFY(!orphan.painting);
        QVERIFY(TotalsStore::buckets(4711).empty());
    }

    // Estimate sums per group, and the stored totals written only when they change.
    void estimateTotalsStored()
    {
        addLine(1, 1, 1200, 0, 0);
        addLine(1, 1, 800, 0, 0, false, 12.5, QVariant(), true);
        addLine(2, 2, 450.5, 0, 0);
        // The stored values start at 5 so that the first save below has something to change.
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, EstimateParts, EstimateLabour) VALUES (?, 5, 5)"), {Report});
        const std::map<int, double> sums = TotalsStore::estimateByGroup(Report);
        QCOMPARE(sums.at(1), 2000.0);
        QCOMPARE(sums.at(2), 450.5);
        QVERIFY(TotalsStore::estimateByGroup(4711).empty());

        Recordset fs2;
        Rssetopen(fs2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {Report});
        QVERIFY(TotalsStore::saveEstimateTotals(fs2, {2000, 450.5}));
        // The return value tells whether anything was written; equal values give false.
        QVERIFY(!TotalsStore::saveEstimateTotals(fs2, {2000, 450.5}));
        // A separate query shows that the values reached the table and not just the recordset.
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT EstimateParts, EstimateLabour FROM FinalSheet2 WHERE Transactionno = ?"), {Report});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 2000.0);
        QCOMPARE(q.value(1).toDouble(), 450.5);
    }

    // Percentages and summary lines of both sheets go to their own tables, replacing the
    // report's earlier rows.
    void paintTables_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("percentTable");
        QTest::addColumn<QString>("summaryTable");
        QTest::newRow("assessment") << int(PaintSheet::Assessment) << "PaintCalc" << "PaintCalcSummary";
        QTest::newRow("bill check") << int(PaintSheet::BillCheck) << "PaintCalcFbc" << "PaintCalcSummaryFbc";
    }
    void paintTables()
    {
        QFETCH(int, sheet);
        QFETCH(QString, percentTable);
        QFETCH(QString, summaryTable);
        const auto s = PaintSheet(sheet);
        QVERIFY(!PaintStore::loadPercentages(s, Report));
        QVERIFY(PaintStore::loadSummary(s, Report).empty());

        // Saved twice on purpose: the row count of 1 proves that the second save replaces the
        // first.
        PaintStore::savePercentages(s, Report, {10, 20, 30, 40});
        PaintStore::savePercentages(s, Report, {40, 60, 0, 0});
        QCOMPARE(rowsOf(percentTable), 1);
        QCOMPARE(*PaintStore::loadPercentages(s, Report), (PaintPercentages{40, 60, 0, 0}));

        PaintingSummary::Lines lines = PaintingSummary::designed();
        lines[1].assessed = 4000;
        lines[1].estimated = 4800.25;
        lines[17].caption = QStringLiteral("Net Labour Charges");
        // The first save writes the same number of lines, so a save that only appended would leave
        // twice LineCount rows.
        PaintStore::saveSummary(s, Report, PaintingSummary::designed());
        PaintStore::saveSummary(s, Report, lines);
        QCOMPARE(rowsOf(summaryTable), PaintingSummary::LineCount);
        const std::vector<PaintSummaryLine> back = PaintStore::loadSummary(s, Report);
        QCOMPARE(int(back.size()), PaintingSummary::LineCount);
        for (int i = 0; i < PaintingSummary::LineCount; ++i)
            QCOMPARE(back[std::size_t(i)], lines[std::size_t(i)]);
        const QString other = sheet == int(PaintSheet::Assessment) ? QStringLiteral("PaintCalcFbc") : QStringLiteral("PaintCalc");
        // This holds for the second data row only because init starts it on a new folder; the
        // first row had written to PaintCalc.
        QCOMPARE(rowsOf(other), 0);
    }
};

// Creates a QCoreApplication, which Qt needs to load its SQL drivers, but no GUI.
QTEST_GUILESS_MAIN(TestTotalsStore)
#include "tst_totalsstore.moc"
