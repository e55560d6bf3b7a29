#include "platform/grid/VeskGrid.h"
#include "totals/PaintRates.h"
#include "totals/PaintingSummary.h"
#include "totals/TotalsRates.h"

#include <QApplication>
#include <cmath>
#include <QtTest>

using namespace vesk;

Q_DECLARE_METATYPE(vesk::PaintPercentages)

namespace {

// Group 2 marks a labour line, so a spare-parts line has to pass group 1 itself.
AmountBucket labourLine(int sub, double labour, double estimate = 0, int group = 2)
{
    AmountBucket b;
    b.groupcode = group;
    b.subgroupcode = sub;
    b.amounts.labour = labour;
    b.amounts.estimate = estimate;
    return b;
}

// VAT, service tax and painting tax, in percent. Expected captions and factors such as 1.125 and
// 1.1236 depend on these values.
const PaintRates Rates{12.5, 12.36, 4};

} // namespace

// The eighteen lines of the painting and denting summary.
class TestPaintingSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Painting labour 10000 split 40 / 60 at VAT 12.5, service tax 12.36, painting tax 4
    // and metal depreciation 15.
    void paintingSplit()
    {
        const PaintingSummary::Lines l =
            PaintingSummary::compute({labourLine(7, 10000, 12000)}, {40, 60, 0, 0}, Rates, 15);
        const double expected[] = {0, 4000, 500, 675, 3825, 6000, 741.6, 240, 6981.6, 0, 0, 0, 0, 0, 0, 0, 0, 10806.6};
        for (int i = 0; i < PaintingSummary::LineCount; ++i)
            QCOMPARE(l[std::size_t(i)].assessed, expected[i]);
        // The estimate column follows the same rules on the estimates.
        QCOMPARE(l[1].estimated, 4800.0);
        QCOMPARE(l[17].estimated, roundHalfEvenFor(12000));
        QCOMPARE(l[2].caption, QStringLiteral("V.A.T. On Painting Material 12.5 %"));
        QCOMPARE(l[3].caption, QStringLiteral("Less Dep. 15 %"));
        QCOMPARE(l[6].caption, QStringLiteral("Service Tax On Painting Labour 12.36 %"));
        QCOMPARE(l[7].caption, QStringLiteral("Painting Tax On Painting Labour 4 %"));
        QCOMPARE(l[11].caption, QStringLiteral("Less Dep. 15 %"));
        QCOMPARE(l[15].caption, QStringLiteral("Painting Tax On Denting Labour 4 %"));
        QCOMPARE(l[0].caption, QStringLiteral("Labour Amount With TAX"));
        QCOMPARE(l[17].fieldType, QStringLiteral("netlabcharges"));
    }

    // Which labour lines count as "other" labour in line 1.
    void otherLabour_data()
    {
        QTest::addColumn<PaintPercentages>("percent");
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("line18");
        // Painting 1000 (sub 7), denting 2000 (sub 13), fitting 4000 (sub 6), a parts line.
        QTest::newRow("unsplit: all labour, painting tax on painting")
            << PaintPercentages{} << 7000 * 1.1236 + 40.0 << 7000 * 1.1236 + 40.0;
        QTest::newRow("painting split: denting stays other")
            << PaintPercentages{40, 60, 0, 0} << 6000 * 1.1236 << 6000 * 1.1236 + 400 * 1.125 * 0.85 + (600 * 1.1236 + 24);
        QTest::newRow("denting split alone: painting adds its tax only")
            << PaintPercentages{0, 0, 100, 0} << 4000 * 1.1236 + 40.0 << 4000 * 1.1236 + 40.0 + 2000 * 1.125 * 0.85;
    }
    void otherLabour()
    {
        QFETCH(PaintPercentages, percent);
        QFETCH(double, line1);
        QFETCH(double, line18);
        const PaintingSummary::Lines l = PaintingSummary::compute(
            {labourLine(7, 1000), labourLine(13, 2000), labourLine(6, 4000), labourLine(1, 9999, 0, 1)}, percent, Rates, 15);
        // Rounded before the compare, since QCOMPARE on doubles forgives only a tiny relative
        // difference.
        QCOMPARE(l[0].assessed, std::round(line1 * 100) / 100);
        QCOMPARE(l[17].assessed, std::round(line18 * 100) / 100);
    }

    // All four at 0: rows 2 to 17 are 0 and line 18 is line 1.
    void unsplitLeavesOnlyLineOne()
    {
        const PaintingSummary::Lines l =
            PaintingSummary::compute({labourLine(8, 1000, 1500), labourLine(2, 500, 600)}, {}, Rates, 20);
        for (int i = 1; i < 17; ++i)
            QCOMPARE(l[std::size_t(i)].assessed, 0.0);
        QCOMPARE(l[17].assessed, l[0].assessed);
        // Sub-group 8 counts as painting, so its 1000 adds 40 of painting tax: 1685.4 + 40 =
        // 1725.4.
        QCOMPARE(l[0].assessed, 1500 * 1.1236 + 40);
        QCOMPARE(l[0].estimated, 2100 * 1.1236 + 60);
        QVERIFY(!PaintPercentages{}.splitOn());
        QVERIFY(!(PaintPercentages{0, 0, 10, 10}.paintingSplit()));
    }

    // A denting line is "other" while the denting percentages are 0.
    void dentingOtherWhileUnsplit()
    {
        // Sub-group 13 takes the service tax but no painting tax, even with painting split.
        const PaintingSummary::Lines l = PaintingSummary::compute({labourLine(13, 1000)}, {40, 60, 0, 0}, Rates, 0);
        QCOMPARE(l[0].assessed, 1123.6);
        QCOMPARE(l[9].assessed, 0.0);
    }

    // The rates come from rows 1, 3 and 4 of a grid laid out like the tax grid.
    void ratesFromTaxGrid()
    {
        VeskGrid taxes;
        taxes.setRows(5);
        taxes.setCols(5);
        taxes.setTextMatrix(1, 1, QStringLiteral("VAT"));
        taxes.setTextMatrix(1, 2, QStringLiteral("12.5"));
        // A decoy: 99 would surface in a rate if row 2 were read.
        taxes.setTextMatrix(2, 2, QStringLiteral("99"));
        taxes.setTextMatrix(3, 2, QStringLiteral("12.36"));
        // The percent sign must not spoil the number.
        taxes.setTextMatrix(4, 2, QStringLiteral("4%"));
        const PaintRates r = PaintRates::fromTaxGrid(taxes);
        QCOMPARE(r.vat, 12.5);
        QCOMPARE(r.serviceTax, 12.36);
        QCOMPARE(r.paintingTax, 4.0);

        VeskGrid shortGrid;
        // Rows 0 and 1 exist, so the service tax row is absent and its rate becomes 0.
        shortGrid.setRows(2);
        shortGrid.setCols(3);
        shortGrid.setTextMatrix(1, 2, QStringLiteral("5"));
        const PaintRates s = PaintRates::fromTaxGrid(shortGrid);
        QCOMPARE(s.vat, 5.0);
        QCOMPARE(s.serviceTax, 0.0);

        TotalsRates stored;
        stored.partsVat = 14;
        stored.labourTax = 15;
        stored.paintingTax = 5;
        const PaintRates f = PaintRates::fromRates(stored);
        QCOMPARE(f.vat, 14.0);
        QCOMPARE(f.serviceTax, 15.0);
        QCOMPARE(f.paintingTax, 5.0);
    }

private:
    // For 12000: 4590 of material and 8377.92 of labour make 12967.92.
    static double roundHalfEvenFor(double painting)
    {
        // 40 % material with VAT less 15 %, 60 % labour with both taxes.
        const double a = painting * 0.4 * 1.125;
        const double b = painting * 0.6;
        return std::round((a - a * 0.15 + b * 0.04 + b * 1.1236) * 100) / 100;
    }
};

QTEST_MAIN(TestPaintingSummary)
#include "tst_paintingsummary.moc"
