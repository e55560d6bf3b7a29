#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckRules.h"
#include "billcheck/BillCheckTotals.h"

#include <QtTest>
#include <map>

using namespace vesk;
using T = BillCheckTotals;

namespace {

AmountBucket bucket(int group, int sub, ClassAmounts amounts, bool endorsement = false, double tax1 = 0,
                    double tax2 = 0, bool painting = false)
{
    AmountBucket b;
    b.groupcode = group;
    b.subgroupcode = sub;
    b.endorsement = endorsement;
    b.tax1 = tax1;
    b.tax2 = tax2;
    b.painting = painting;
    b.amounts = amounts;
    return b;
}

ClassAmounts metal(double x)
{
    return {0, 0, x, 0, 0, 0};
}

ClassAmounts labour(double x)
{
    return {0, 0, 0, 0, 0, x};
}

} // namespace

// The bill check's totals and the rules of its sheet.
class TestBillCheckRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An endorsed metal item of 1,000 at 15 %: the insured bears half of what is left.
    void insuredShareOfAnEndorsedItem()
    {
        BillCheckTotalsInput in;
        in.intDep = 15;
        in.buckets = {bucket(1, 1, metal(1000), true)};
        const T t = T::compute(in);
        QCOMPARE(t.sum[T::InsuredShareRow].metal, 425.0);
        QCOMPARE(t.sum[T::DepreciationRow].metal, 150.0);
        QCOMPARE(t.line[T::InsuredShareLine], 425.0);
        QCOMPARE(t.sum[T::TotalRow].metal, 1000.0 - 150 - 425);
    }

    // A negative endorsement gives no share; endorsement labour is shared with the tax
    // switch off as well as on.
    void insuredShareEdges_data()
    {
        QTest::addColumn<double>("endorsedLabour");
        QTest::addColumn<bool>("applyTax");
        QTest::addColumn<double>("share");
        QTest::newRow("negative") << -400.0 << false << 0.0;
        QTest::newRow("labour, tax off") << 400.0 << false << 200.0;
        QTest::newRow("labour, tax on") << 400.0 << true << 200.0;
    }
    void insuredShareEdges()
    {
        QFETCH(double, endorsedLabour);
        QFETCH(bool, applyTax);
        QFETCH(double, share);
        BillCheckTotalsInput in;
        in.applyTax = applyTax;
        in.buckets = {bucket(1, 1, metal(100)), bucket(2, 2, labour(endorsedLabour), true)};
        QCOMPARE(T::compute(in).sum[T::InsuredShareRow].labour, share);
    }

    // The worked painting split: 1,000 of painting labour beside 500 of other labour. The split
    // is the bill's alone; the Estimate column holds the final report's estimates.
    void paintingSplit()
    {
        BillCheckTotalsInput in;
        in.partsEstimate = 2500;
        in.labourEstimate = 1800;
        in.percent = {40, 60, 0, 0};
        in.paintRates = {12.5, 12, 4};
        in.buckets = {bucket(2, 7, labour(1000), false, 0, 0, true), bucket(2, 2, labour(500))};
        const T t = T::compute(in);
        const std::map<int, double> expected{{1, 560}, {2, 400}, {3, 50},  {5, 450},  {6, 600},
                                             {7, 72},  {8, 24},  {9, 696}, {18, 1706}};
        for (const auto& [line, amount] : expected) {
            QCOMPARE(t.painting[std::size_t(line - 1)].assessed, amount);
        }
        for (const PaintSummaryLine& line : t.painting)
            QCOMPARE(line.estimated, 0.0);
        QCOMPARE(t.sum[T::LabourRow].labour, 1706.0);
        QCOMPARE(t.sum[T::PartsRow].estimate, 2500.0);
        QCOMPARE(t.sum[T::LabourRow].estimate, 1800.0);
        QCOMPARE(t.sum[T::TotalRow].estimate, 4300.0);
        QCOMPARE(t.line[T::LabourLine], 1706.0);
    }

    // Without percentages the summary is the labour with its taxes and the sums stay.
    void noPaintingSplit()
    {
        BillCheckTotalsInput in;
        in.paintRates = {12.5, 12, 4};
        in.buckets = {bucket(2, 7, labour(1000), false, 0, 0, true), bucket(2, 2, labour(500))};
        const T t = T::compute(in);
        QCOMPARE(t.painting[0].assessed, 1720.0);
        QCOMPARE(t.painting[17].assessed, t.painting[0].assessed);
        for (int line = 2; line <= 17; ++line)
            QCOMPARE(t.painting[std::size_t(line - 1)].assessed, 0.0);
        QCOMPARE(t.sum[T::LabourRow].labour, 1500.0);
    }

    // Rows by group: a bill of labour only shows it on the labour row, not the parts row.
    void labourOnlyBill()
    {
        BillCheckTotalsInput in;
        in.buckets = {bucket(2, 2, labour(800))};
        const T t = T::compute(in);
        QCOMPARE(t.sum[T::PartsRow], ClassAmounts{});
        QCOMPARE(t.sum[T::LabourRow].labour, 800.0);
        QCOMPARE(t.line[T::LabourLine], 800.0);
        QVERIFY(t.rowShown[T::LabourRow]);
    }

    // With the tax switch: the classes take the line's two rates, labour the service tax
    // in place of its first and a painting line the painting tax on its plain labour.
    void taxedSums()
    {
        BillCheckTotalsInput in;
        in.applyTax = true;
        in.serviceTaxLab = 10;
        in.paintingTax = 4;
        in.buckets = {bucket(1, 1, metal(1000), false, 12.5, 2),
                      bucket(2, 7, labour(1000), false, 99, 0, true)};
        const T t = T::compute(in);
        QCOMPARE(t.sum[T::PartsRow].metal, 1147.5);
        QCOMPARE(t.sum[T::LabourRow].labour, 1140.0);
        QCOMPARE(t.partsCaption, QStringLiteral("Total Parts with tax"));
    }

    // The worked grand total: 40,000 parts, 10,000 labour, 2,000 depreciation, less 4,000
    // of excess and salvage, add 1,500 towing.
    void grandTotal()
    {
        BillCheckTotalsInput in;
        in.intDep = 5;
        in.buckets = {bucket(1, 1, metal(40000)), bucket(2, 2, labour(10000))};
        in.less = 4000;
        in.add = 1500;
        T t = T::compute(in);
        QCOMPARE(t.line[T::DepreciationLine], 2000.0);
        QCOMPARE(t.line[T::LessLine], 4000.0);
        QCOMPARE(t.line[T::AddLine], 1500.0);
        QCOMPARE(t.grandTotal, 45500.0);
        t.setAddLess(0, 0);
        QCOMPARE(t.grandTotal, 48000.0);
    }

    void noLines() { QVERIFY(!T::compute({}).hasLines); }

    // Enter after an amount: the next line's first positive amount (a heading skipped), the
    // row kept after a 0, the cursor kept on the last line.
    void nextCell_data()
    {
        using namespace BillCheckColumns;
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::newRow("to next line's amount") << 1 << int(Glass) << 2 << int(Rubber);
        QTest::newRow("over a heading") << 2 << int(Rubber) << 4 << int(Glass);
        QTest::newRow("zero keeps the row") << 5 << int(Metal) << 5 << int(Labour);
        QTest::newRow("last line stays") << 6 << int(Glass) << 6 << int(Glass);
    }
    void nextCell()
    {
        using namespace BillCheckColumns;
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        // Rows: 1 glass 500, 2 rubber 300, 3 heading, 4 nothing, 5 metal 0 and labour 90, 6 glass 10.
        std::map<std::pair<int, int>, double> cells{
            {{1, Glass}, 500}, {{2, Rubber}, 300}, {{5, Labour}, 90}, {{6, Glass}, 10}};
        const auto value = [&](int r, int c) {
            const auto it = cells.find({r, c});
            return it == cells.end() ? 0.0 : it->second;
        };
        const BillCheckRules::Cell next =
            BillCheckRules::nextCell({row, col}, 6, value, [](int r) { return r == 3; });
        QCOMPARE(next, (BillCheckRules::Cell{toRow, toCol}));
    }

    void texts()
    {
        QCOMPARE(BillCheckRules::amountText(0), QString());
        QCOMPARE(BillCheckRules::amountText(-25.5), QStringLiteral("-25.5"));
        QCOMPARE(BillCheckRules::deleteQuestion(1),
                 QStringLiteral("Are you sure do you want to delete this Part ?"));
        QCOMPARE(BillCheckRules::deleteQuestion(2),
                 QStringLiteral("Are you sure do you want to delete this Labour ?"));
        QCOMPARE(BillCheckRules::defaultTaxType(1), 1);
        QCOMPARE(BillCheckRules::defaultTaxType(2), 3);
        // 0.4 and 0.4 make an amount: the test is on the exact sum.
        QVERIFY(BillCheckRules::hasAmount(0.4 + 0.4));
        QVERIFY(!BillCheckRules::hasAmount(0));
    }
};

QTEST_GUILESS_MAIN(TestBillCheckRules)
#include "tst_billcheckrules.moc"
