/*
 * Runs the arithmetic of the assessment totals on amounts built in memory, without a database.
 * Buckets pass through GroupSums::byGroup, which applies the tax rates, into a TotalsInput;
 * AssessmentTotals::compute turns that into summary rows, numbered lines and a net figure, and
 * NetTotals::compute derives box texts and named fields from the result. EstimateTotals and
 * SignedSums are checked on their own. A slot ending in _data fills a table, and the slot it is
 * named after runs once per row. A test that writes lines directly has to call Calc_GrandTotal
 * before it reads net.
 */
#include "totals/TotalsCells.h"
#include "totals/AssessmentTotals.h"
#include "totals/AmountBucket.h"
#include "totals/EstimateTotals.h"
#include "totals/GroupSums.h"
#include "totals/NetTotals.h"
#include "totals/SignedSums.h"
#include "totals/TotalsRates.h"

#include <QtTest>

using namespace vesk;
using L = TotalLines::Line;
using R = AssessmentTotals::SumRow;

// Registers the types with QVariant, which carries table columns from the _data slots to QFETCH.
Q_DECLARE_METATYPE(vesk::AmountBucket)
Q_DECLARE_METATYPE(vesk::ClassAmounts)
Q_DECLARE_METATYPE(vesk::TotalsRates)

namespace {

using GroupEstimates = QList<QPair<int, double>>;

// Both row rates default to 0, not to empty; a test that wants an empty rate passes std::nullopt.
// The painting flag is set by hand here and does not follow from the sub-group number.
AmountBucket bucket(int group, int sub, ClassAmounts amounts, std::optional<double> t1 = 0, std::optional<double> t2 = 0,
                    bool painting = false, bool endorsement = false)
{
    AmountBucket b;
    b.groupcode = group;
    b.subgroupcode = sub;
    b.amounts = amounts;
    b.tax1 = t1;
    b.tax2 = t2;
    b.painting = painting;
    b.endorsement = endorsement;
    return b;
}

// These three fill one amount and leave the others at their defaults, so a test can compare a
// whole ClassAmounts and notice an amount that landed in the wrong class.
ClassAmounts metal(double m) { ClassAmounts a; a.metal = m; return a; }
ClassAmounts labour(double l) { ClassAmounts a; a.labour = l; return a; }
ClassAmounts estimate(double e) { ClassAmounts a; a.estimate = e; return a; }

// Switching taxes on matters even with both rates at 0, because the row rates of a bucket count
// only while applyTax is set. A default TotalsRates leaves every amount plain.
TotalsRates taxesOn(double labourTax = 0, double paintingTax = 0)
{
    TotalsRates r;
    r.applyTax = true;
    r.labourTax = labourTax;
    r.paintingTax = paintingTax;
    return r;
}

// The same buckets are summed twice, the second time for the endorsement items that feed the
// insured's share. The tests here call it without rates, so their expected values are untaxed
// amounts.
TotalsInput inputOf(const std::vector<AmountBucket>& buckets, int intDep, const TotalsRates& rates = {})
{
    TotalsInput in;
    in.sums = GroupSums::byGroup(buckets, rates);
    in.endorsement = GroupSums::byGroup(buckets, rates, true);
    in.intDep = intDep;
    in.applyTax = rates.applyTax;
    return in;
}

} // namespace

// The rules of the assessment totals, on plain input.
class TestTotalsRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two rates compound: the second applies to the amount raised by the first.
    void compoundTax_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("expected");
        QTest::newRow("12.5 then 2") << 1000.0 << 12.5 << 2.0 << 1147.5;
        QTest::newRow("no rates") << 1000.0 << 0.0 << 0.0 << 1000.0;
        // 200 becomes 220 and then 242; adding the two rates first would give 240.
        QTest::newRow("10 then 10") << 200.0 << 10.0 << 10.0 << 242.0;
        QTest::newRow("second alone") << 500.0 << 0.0 << 4.0 << 520.0;
    }
    void compoundTax()
    {
        QFETCH(double, x);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, expected);
        QCOMPARE(GroupSums::taxed(x, r1, r2), expected);
    }

    // Which rates each amount of a line takes.
    void groupSums_data()
    {
        QTest::addColumn<AmountBucket>("line");
        QTest::addColumn<TotalsRates>("rates");
        QTest::addColumn<ClassAmounts>("expected");
        ClassAmounts e;
        e.estimate = 1147.5;
        // The row's 12.5 and 2 apply and the labour rate of 12.36 does not: 1000 * 1.125 * 1.02 =
        // 1147.5.
        QTest::newRow("parts estimate takes its row's rates") << bucket(1, 1, estimate(1000), 12.5, 2) << taxesOn(12.36) << e;
        // The two labour rates are added, not compounded: 1000 * (1 + 0.1236 + 0.04) = 1163.6. The
        // row's own 5 % plays no part.
        QTest::newRow("painting labour adds the painting tax")
            << bucket(2, 7, labour(1000), 5, 0, true) << taxesOn(12.36, 4) << labour(1163.6);
        QTest::newRow("other labour has no painting tax")
            << bucket(2, 6, labour(1000), 5, 0, false) << taxesOn(12.36, 4) << labour(1123.6);
        // The class of the amount decides here, not the group of the line: 1000 * 1.10 * 1.05 =
        // 1155.
        QTest::newRow("metal on a labour line takes its row's rates")
            << bucket(2, 2, metal(1000), 10, 5) << taxesOn(12.36, 4) << metal(1155);
        ClassAmounts painted;
        painted.estimate = 1000;
        painted.labour = 1000;
        ClassAmounts paintedTaxed;
        paintedTaxed.estimate = 1100;
        paintedTaxed.labour = 1163.6;
        // One line can take two sets of rates: its estimate follows the row's 10 % to 1100, while
        // its labour follows the labour and painting rates to 1163.6.
        QTest::newRow("painting estimate of spare parts has no painting tax")
            << bucket(1, 7, painted, 10, 0, true) << taxesOn(12.36, 4) << paintedTaxed;
        ClassAmounts labourEstimate;
        labourEstimate.estimate = 1163.6;
        // In group 2 the estimate is treated like labour, painting tax included, so the row's 50 %
        // is ignored.
        QTest::newRow("labour estimate takes the labour rate")
            << bucket(2, 8, estimate(1000), 50, 0, true) << taxesOn(12.36, 4) << labourEstimate;
        QTest::newRow("plain when taxes are off") << bucket(1, 1, estimate(1000), 12.5, 2) << TotalsRates{} << estimate(1000);
        // Taxes are on, so this shows that a missing rate leaves the 1000 as it is instead of
        // spoiling the sum.
        QTest::newRow("an empty rate counts 0") << bucket(1, 1, metal(1000), std::nullopt, std::nullopt) << taxesOn() << metal(1000);
    }
    void groupSums()
    {
        QFETCH(AmountBucket, line);
        QFETCH(TotalsRates, rates);
        QFETCH(ClassAmounts, expected);
        // The result is read back under the line's own groupcode, so the check also fails if the
        // sum was filed under another group.
        const ClassAmounts got = GroupSums::group(GroupSums::byGroup({line}, rates), line.groupcode);
        QCOMPARE(got.estimate, expected.estimate);
        QCOMPARE(got.metal, expected.metal);
        QCOMPARE(got.labour, expected.labour);
        QCOMPARE(got.glass, expected.glass);
    }

    // Sums land in the row of their groupcode; a group without lines shows zeros.
    void rowsByGroupcode()
    {
        const AssessmentTotals onlyLabour = AssessmentTotals::compute(inputOf({bucket(2, 2, labour(3000))}, 15));
        QCOMPARE(onlyLabour.sum[R::PartsRow], ClassAmounts{});
        QCOMPARE(onlyLabour.sum[R::LabourRow].labour, 3000.0);
        QCOMPARE(onlyLabour.line[L::Labour].assessed, 3000.0);
        QCOMPARE(onlyLabour.line[L::Parts].assessed, 0.0);

        // Labour is given first and group 5 last: the rows must depend on the groupcode and not on
        // position, and the 70 of group 5 must not leak into the parts row.
        const AssessmentTotals both = AssessmentTotals::compute(
            inputOf({bucket(2, 2, labour(3000)), bucket(1, 1, metal(1000)), bucket(5, 1, metal(70))}, 0));
        QCOMPARE(both.sum[R::PartsRow].metal, 1000.0);
        QCOMPARE(both.sum[R::LabourRow].labour, 3000.0);
    }

    // Depreciation by class over both groups at the report's rate.
    void depreciation_data()
    {
        QTest::addColumn<ClassAmounts>("parts");
        QTest::addColumn<ClassAmounts>("labourLines");
        QTest::addColumn<int>("intDep");
        QTest::addColumn<ClassAmounts>("expected");
        ClassAmounts d;
        d.metal = 225;
        // The rate applies to the metal of both groups together: (1000 + 500) * 15 % = 225.
        QTest::newRow("metal of both groups") << metal(1000) << metal(500) << 15 << d;
        ClassAmounts rf;
        rf.rubber = 400;
        rf.fibre = 1000;
        ClassAmounts rfDep;
        rfDep.rubber = 200;
        rfDep.fibre = 300;
        // Rubber and fibre have fixed rates of 50 % and 30 %, so the report's 25 % changes
        // neither: 400 gives 200 and 1000 gives 300.
        QTest::newRow("rubber half, fibre 30 %") << rf << ClassAmounts{} << 25 << rfDep;
        ClassAmounts gl;
        gl.glass = 800;
        gl.labour = 900;
        // Even with a rate of 50 % the whole depreciation row stays at zero.
        QTest::newRow("glass and labour carry none") << gl << labour(100) << 50 << ClassAmounts{};
    }
    void depreciation()
    {
        QFETCH(ClassAmounts, parts);
        QFETCH(ClassAmounts, labourLines);
        QFETCH(int, intDep);
        QFETCH(ClassAmounts, expected);
        const AssessmentTotals t = AssessmentTotals::compute(inputOf({bucket(1, 1, parts), bucket(2, 2, labourLines)}, intDep));
        QCOMPARE(t.sum[R::DepreciationRow], expected);
        QCOMPARE(t.line[L::Depreciation].assessed, expected.assessed());
    }

    // The insured bears half of the depreciated endorsement items, in every group.
    void insuredShare_data()
    {
        QTest::addColumn<ClassAmounts>("endorsed");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("intDep");
        QTest::addColumn<ClassAmounts>("expected");
        ClassAmounts m;
        m.metal = 450;
        // Depreciation comes off first and the rest is halved: 1000 - 100 = 900, half is 450.
        QTest::newRow("metal at 10 %") << metal(1000) << 1 << 10 << m;
        ClassAmounts r, rs;
        r.rubber = 400;
        rs.rubber = 100;
        // The fixed 50 % applies before halving: 400, then 200, then 100.
        QTest::newRow("rubber") << r << 1 << 10 << rs;
        ClassAmounts f, fs;
        f.fibre = 1000;
        fs.fibre = 350;
        // 1000 less 30 % is 700, and half of that is 350.
        QTest::newRow("fibre") << f << 1 << 10 << fs;
        ClassAmounts g, gs;
        g.glass = 300;
        gs.glass = 150;
        // Glass carries no depreciation, so the share is simply half of 300.
        QTest::newRow("glass") << g << 1 << 10 << gs;
        QTest::newRow("labour of a labour line") << labour(600) << 2 << 10 << labour(300);
        ClassAmounts neg;
        neg.metal = -50;
        // A negative endorsed amount gives a share of 0, not -25.
        QTest::newRow("nothing below 0") << neg << 1 << 0 << ClassAmounts{};
    }
    void insuredShare()
    {
        QFETCH(ClassAmounts, endorsed);
        QFETCH(int, group);
        QFETCH(int, intDep);
        QFETCH(ClassAmounts, expected);
        // The second bucket is a plain line of 5000 metal; the expected share would be exceeded if
        // lines without the endorsement mark were counted.
        const AssessmentTotals t = AssessmentTotals::compute(
            inputOf({bucket(group, group, endorsed, 0, 0, false, true), bucket(1, 1, metal(5000))}, intDep));
        QCOMPARE(t.sum[R::InsuredShareRow], expected);
        QCOMPARE(t.line[L::InsuredShare].assessed, expected.assessed());
    }

    // Labour of spare-part lines stands on its own line; class amounts of labour lines
    // count with the parts, so each depreciated amount is also added.
    void linesOfTheTotals()
    {
        ClassAmounts parts;
        parts.metal = 1000;
        parts.labour = 800;
        parts.estimate = 2000;
        ClassAmounts lab;
        lab.labour = 3000;
        lab.metal = 500;
        lab.estimate = 3500;
        const AssessmentTotals t = AssessmentTotals::compute(inputOf({bucket(1, 1, parts), bucket(2, 2, lab)}, 10));
        // The 500 of metal on the labour line joins the 1000 of the parts line, while the 800 of
        // labour on the parts line is kept out of both totals. The extra parentheses keep the
        // commas of the braces away from the QCOMPARE macro.
        QCOMPARE(t.line[L::Parts], (TotalLine{1500, 2000}));
        QCOMPARE(t.line[L::Labour], (TotalLine{3000, 3500}));
        QCOMPARE(t.line[L::LabourFromParts], (TotalLine{800, 0}));
        QCOMPARE(t.line[L::Depreciation].assessed, 150.0);
        QCOMPARE(t.estimateTotal, 5500.0);
        // 1500 + 3000 + 800 - 150 = 5150.
        QCOMPARE(t.net, 1500.0 + 3000 + 800 - 150);
        // The Total row of the summary says the same.
        const ClassAmounts& total = t.sum[R::TotalRow];
        QCOMPARE(total.assessed(), t.net);
        // In the Total row depreciation is already taken from its class: 1500 - 150 = 1350. Labour
        // carries none, so 3000 + 800 stays whole.
        QCOMPARE(total.metal, 1350.0);
        QCOMPARE(total.labour, 3800.0);
    }

    // The captions of the group rows follow the "Apply tax" box.
    void captions_data()
    {
        QTest::addColumn<bool>("applyTax");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("labour");
        QTest::newRow("taxed") << true << "Total Parts with tax" << "Total Labour with tax";
        // The plain parts caption ends in a space and the labour caption does not; the compare is
        // exact, so that space counts.
        QTest::newRow("plain") << false << "Total Parts " << "Total Labour";
    }
    void captions()
    {
        QFETCH(bool, applyTax);
        QFETCH(QString, parts);
        QFETCH(QString, labour);
        TotalsInput in;
        in.applyTax = applyTax;
        const AssessmentTotals t = AssessmentTotals::compute(in);
        QCOMPARE(t.partsCaption, parts);
        QCOMPARE(t.labourCaption, labour);
        // The definition's caption is fixed text and keeps its tax wording in the untaxed run as
        // well.
        QCOMPARE(TotalLines::definition(L::Parts).caption, QStringLiteral("Total Parts with tax"));
    }

    // Rows 2 to 4 hide while they and the rows above them hold nothing.
    void emptyRowsHide_data()
    {
        QTest::addColumn<AmountBucket>("line");
        QTest::addColumn<QList<bool>>("shown"); // rows 2, 3, 4
        // The glass sits in row 1, which does not count among the rows above: with no labour,
        // depreciation or share, rows 2 to 4 stay hidden.
        QTest::newRow("glass only") << bucket(1, 1, [] { ClassAmounts a; a.glass = 5; return a; }()) << QList<bool>{false, false, false};
        // 100 of metal at 10 % gives 10 of depreciation, which brings up row 4 while rows 2 and 3
        // stay hidden.
        QTest::newRow("metal: depreciation") << bucket(1, 1, metal(100)) << QList<bool>{false, false, true};
        // Labour carries no depreciation, yet rows 3 and 4 show because row 2 above them holds an
        // amount.
        QTest::newRow("labour: all below") << bucket(2, 2, labour(100)) << QList<bool>{true, true, true};
    }
    void emptyRowsHide()
    {
        QFETCH(AmountBucket, line);
        QFETCH(QList<bool>, shown);
        const AssessmentTotals t = AssessmentTotals::compute(inputOf({line}, 10));
        QCOMPARE((QList<bool>{t.rowShown[2], t.rowShown[3], t.rowShown[4]}), shown);
        // Rows 1, 5 and 6 show in each of the three cases.
        QVERIFY(t.rowShown[1] && t.rowShown[5] && t.rowShown[6]);
    }

    // The grand total nets the lines by their signs; an add/less edit changes it at once.
    void grandTotal()
    {
        AssessmentTotals t;
        const double lines[] = {10000, 3000, 500, 1200, 400, 1000};
        // Lines are numbered from 1, so the array index is one lower.
        for (int l = 1; l <= 6; ++l)
            t.line[std::size_t(l)].assessed = lines[l - 1];
        // Needed because the amounts were written straight into the lines. The first three add and
        // the next three come off: 13500 - 2600 = 10900.
        t.Calc_GrandTotal();
        QCOMPARE(t.net, 10900.0);
        // setAddLess refreshes net itself, so no further Calc_GrandTotal call is needed: 10900 -
        // 250.5 = 10649.5.
        t.setAddLess(L::LessSalvage, 250.5);
        QCOMPARE(t.net, 10649.5);
        t.setAddLess(L::AddTowing, 800);
        QCOMPARE(t.net, 11449.5);
        t.setAddLess(L::Parts, 99999); // not an add/less line
        QCOMPARE(t.net, 11449.5);
        QCOMPARE(TotalLines::lineOfField(QStringLiteral("addtwingchrg")), int(L::AddTowing));
        // 0 is the answer for an unknown field, which works because no real line has that number.
        QCOMPARE(TotalLines::lineOfField(QStringLiteral("nothing")), 0);
    }

    // The add/less amounts given with the sums reach their lines.
    void addLessFromInput()
    {
        TotalsInput in = inputOf({bucket(1, 1, metal(10000))}, 0);
        // The amounts are matched to lines by position, from LessExcess first to AddSpotRepair
        // last; reordering them would change signs. Here 1000, 500 and 250 come off and 800 and
        // 100 are added, so net is 9150.
        in.addLess = {1000, 0, 500, 250, 800, 100};
        const AssessmentTotals t = AssessmentTotals::compute(in);
        QCOMPARE(t.line[L::LessExcess].assessed, 1000.0);
        QCOMPARE(t.line[L::AddSpotRepair].assessed, 100.0);
        QCOMPARE(t.net, 10000.0 - 1000 - 500 - 250 + 800 + 100);
    }

    // Split painting puts the net labour charges in place of the labour group's labour.
    void paintingNetReplacesLabour()
    {
        TotalsInput in = inputOf({bucket(2, 7, labour(10000)), bucket(1, 1, metal(100))}, 15);
        // The pair holds the assessed amount first and the estimate second. Both overwrite the
        // labour row, so the 10000 of the bucket is not counted on top.
        in.paintingNet = std::make_pair(10806.6, 11000.0);
        const AssessmentTotals t = AssessmentTotals::compute(in);
        QCOMPARE(t.sum[R::LabourRow].labour, 10806.6);
        QCOMPARE(t.sum[R::LabourRow].estimate, 11000.0);
        QCOMPARE(t.line[L::Labour].assessed, 10806.6);
    }

    // The loss basis's assessed total takes the insured's share off instead of adding it.
    void totalAssessedTakesTheShareOff()
    {
        AssessmentTotals t;
        const double lines[] = {10000, 3000, 500, 1200, 400};
        for (int l = 1; l <= 5; ++l)
            t.line[std::size_t(l)].assessed = lines[l - 1];
        QCOMPARE(t.totalAssessed(), 13100.0);
    }

    // Every amount is kept to two decimals.
    void amountsRoundToTwoDecimals()
    {
        const AssessmentTotals t = AssessmentTotals::compute(inputOf({bucket(1, 1, metal(333.333)), bucket(2, 2, labour(0.125))}, 33));
        QCOMPARE(t.sum[R::PartsRow].metal, 333.33);
        // 33 % of 333.333 is just under 110 and rounds up to it.
        QCOMPARE(t.sum[R::DepreciationRow].metal, 110.0);
        QCOMPARE(amountText(1147.5), QStringLiteral("1147.5"));
        QCOMPARE(amountText(0.004), QStringLiteral("0"));
        // A tiny negative amount must not print as "-0".
        QCOMPARE(amountText(-0.001), QStringLiteral("0"));
        QCOMPARE(amountText(12.345678), QStringLiteral("12.35"));
    }

    // The net figures for the first page and the fee bill.
    void netTotals()
    {
        AssessmentTotals t;
        t.line[L::Parts] = {30000, 32000};
        t.line[L::Labour] = {8000, 9000};
        t.line[L::LabourFromParts] = {500, 0};
        // The depreciation is set in the summary row and not in the line. NetTotals picks it up
        // from there: 38500 - 4000 - 1000 = 33500.
        t.sum[R::DepreciationRow].metal = 4000;
        t.Calc_GrandTotal();
        StoredExcess excess;
        excess.lessExcess = 1000;
        const NetTotals n = NetTotals::compute(t, excess);
        QCOMPARE(n.assessedTotal, 38500.0);
        QCOMPARE(n.net, 33500.0);
        // The box texts have two fixed decimals, while the texts in fields drop trailing zeros:
        // 38500.00 against 38500.
        QCOMPARE(n.assessedBox, QStringLiteral("38500.00"));
        QCOMPARE(n.estimateBox, QStringLiteral("41000.00"));
        QMap<QString, QString> fields;
        for (const auto& [field, text] : n.fields)
            fields.insert(field, text);
        QCOMPARE(fields.value(QStringLiteral("EstimatedSpai")), QStringLiteral("32000"));
        QCOMPARE(fields.value(QStringLiteral("EstimatedLab")), QStringLiteral("9000"));
        QCOMPARE(fields.value(QStringLiteral("EstimateNet")), QStringLiteral("41000"));
        QCOMPARE(fields.value(QStringLiteral("AssessedLabfromsp")), QStringLiteral("500"));
        QCOMPARE(fields.value(QStringLiteral("Xdeptot")), QStringLiteral("4000"));
        QCOMPARE(fields.value(QStringLiteral("Dep50tot")), QStringLiteral("0"));
        QCOMPARE(fields.value(QStringLiteral("astot")), QStringLiteral("38500"));
        QCOMPARE(fields.value(QStringLiteral("netto")), QStringLiteral("33500"));
        // Only the stored excesses come off, not the salvage or the insured's share.
        t.line[L::LessSalvage].assessed = 700;
        t.line[L::InsuredShare].assessed = 300;
        excess.imposedExcess = 200;
        excess.valontryExcess = 100;
        // The three excesses make 1300, so 38500 - 4000 - 1300 = 33200; the 700 and 300 set above
        // leave it unchanged.
        QCOMPARE(NetTotals::compute(t, excess).net, 33200.0);

        AssessmentTotals small;
        small.line[L::Parts].assessed = 5.5;
        // The box format pads to at least two digits before the point.
        QCOMPARE(NetTotals::compute(small, {}).assessedBox, QStringLiteral("05.50"));
    }

    // The stored estimate totals of parts and labour.
    void estimateTotals_data()
    {
        QTest::addColumn<GroupEstimates>("sums");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("parts");
        QTest::addColumn<double>("labour");
        QTest::newRow("parts only") << GroupEstimates{{1, 2000}} << true << 2000.0 << 0.0;
        QTest::newRow("labour only") << GroupEstimates{{2, 750}} << true << 0.0 << 750.0;
        QTest::newRow("both") << GroupEstimates{{1, 2000}, {2, 750.25}} << true << 2000.0 << 750.25;
        // A group other than 1 and 2 still yields a result, with both totals 0; an empty list
        // yields none. The caller can therefore tell zero totals from nothing to store.
        QTest::newRow("another group: zeros") << GroupEstimates{{3, 99}} << true << 0.0 << 0.0;
        QTest::newRow("no lines: nothing stored") << GroupEstimates{} << false << 0.0 << 0.0;
    }
    void estimateTotals()
    {
        // The GroupEstimates alias keeps the comma of QPair<int, double> out of the macro, which
        // would otherwise split its argument there.
        QFETCH(GroupEstimates, sums);
        QFETCH(bool, stored);
        QFETCH(double, parts);
        QFETCH(double, labour);
        std::map<int, double> byGroup;
        for (const auto& [group, sum] : sums)
            byGroup[group] = sum;
        const std::optional<EstimateTotals> t = EstimateTotals::fromGroupSums(byGroup);
        QCOMPARE(t.has_value(), stored);
        if (t)
            QCOMPARE(*t, (EstimateTotals{parts, labour}));

        // The same from line sums that split each group over two sub-groups.
        std::vector<AmountBucket> buckets;
        for (const auto& [group, sum] : sums)
            for (int subgroup : {1, 2}) {
                AmountBucket bucket;
                bucket.groupcode = group;
                bucket.subgroupcode = subgroup;
                // These sums halve exactly in binary, so the two halves add up to the original:
                // 750.25 is 375.125 twice.
                bucket.amounts.estimate = sum / 2;
                buckets.push_back(bucket);
            }
        // Compares the optionals themselves, so an empty bucket list has to give an empty result
        // too.
        QCOMPARE(EstimateTotals::fromBuckets(buckets), t);
    }

    // The excess and salvage of an add/less list, and the grand total it leads to.
    void addLessList()
    {
        // The flag says whether an amount adds (true) or comes off (false): 1000 + 3000 make 4000
        // less, and 1500 is added. Zero entries change nothing under either flag.
        const std::vector<SignedAmount> excess{{0, false}, {1000, false}, {0, false}, {3000, false}, {1500, true}, {0, true}};
        const SignedSums::AddLess sums = SignedSums::split(excess);
        QCOMPARE(sums.less, 4000.0);
        QCOMPARE(sums.add, 1500.0);
        const std::vector<SignedAmount> lines{{40000, true}, {10000, true}, {2000, false}, {0, false},
                                              {sums.less, false}, {sums.add, true}};
        // 40000 + 10000 - 2000 - 4000 + 1500 = 45500.
        QCOMPARE(SignedSums::net(lines), 45500.0);
    }
};

// No application object is created, so tests added here must not rely on one, for example through
// an event loop or an SQL driver.
QTEST_APPLESS_MAIN(TestTotalsRules)
#include "tst_totalsrules.moc"
