/*
 * Checks how the symbols on a loss sheet turn into running amounts and grand totals, how values
 * reach lines by link name, and how a report's totals become those named values. Small helpers
 * build lines from short text specs and read one column back, so a table row can hold a whole
 * sheet with its expected texts. compute and handIns run once for each row of their _data
 * functions, and LossCalc changes the lines in place. inputValues needs no sheet: it fills the
 * totals by hand and compares the resulting list as text.
 */
#include "lossbasis/LossCalc.h"
#include "lossbasis/LossInputs.h"
#include "totals/AssessmentTotals.h"
#include "totals/TotalLines.h"

#include <QtTest>

using namespace vesk;

namespace {

// A line as "symbol amount [%p] [@link]", e.g. "- 0 %18" or "+ 50000 @TotalAssess"; "." is
// an empty symbol.
LossLine line(const QString& text, int lossId = 1)
{
    // Symbol and amount go by position; from the third part on, the first character decides. So "-
    // 2 @DepTot #2" gives symbol -, amount 2, link DepTot and lossId 2, the # replacing the
    // argument. A lone "T" leaves the amount empty, because value() returns an empty string past
    // the end.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    LossLine l;
    l.symbol = parts.value(0) == QLatin1String(".") ? QString() : parts.value(0);
    l.amount = parts.value(1);
    for (const QString& p : parts.mid(2)) {
        if (p.startsWith(QLatin1Char('%')))
            l.percentage = p.mid(1);
        else if (p.startsWith(QLatin1Char('@')))
            l.fieldnm = p.mid(1);
        else if (p.startsWith(QLatin1Char('#')))
            lossId = p.mid(1).toInt();
    }
    l.lossId = lossId;
    return l;
}

std::vector<LossLine> lines(const QStringList& specs)
{
    std::vector<LossLine> out;
    for (const QString& s : specs)
        out.push_back(line(s));
    return out;
}

QStringList amounts(const std::vector<LossLine>& lines)
{
    QStringList out;
    for (const LossLine& l : lines)
        out << l.amount;
    return out;
}

QStringList grandTotals(const std::vector<LossLine>& lines)
{
    QStringList out;
    for (const LossLine& l : lines)
        out << l.grandTotal;
    return out;
}

} // namespace

class TestLossCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compute_data()
    {
        QTest::addColumn<QStringList>("sheet");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("grandTotals");

        // The percentage is taken as already contained in the net: 43500 * 18 / 118 = 6635.59,
        // which replaces the 0 of the spec. Then 43500 - 6635.59 - 2000 = 34864.41. GT puts the
        // net back to 0, so the second one shows 100; the lines all have lossId 1, so the symbol
        // alone causes this.
        QTest::newRow("worked example, then a basis from 0")
            << QStringList{"+ 50000", "+ 1500", "- 8000", "T", "- 0 %18", "- 2000", "GT", "+ 100", "GT"}
            << QStringList{"50000", "1500", "8000", "43500", "6635.59", "2000", "34864.41", "100", "100"}
            << QStringList{"", "", "", "", "", "", "34864.41", "", "100.00"};
        QTest::newRow("a basis without GT carries its net into the next")
            << QStringList{"+ 1000", "- 200", "+ 50", "GT"} << QStringList{"1000", "200", "50", "850"}
            << QStringList{"", "", "", "850.00"};
        QTest::newRow("T then GT show the same amount, only GT a grand total")
            << QStringList{"+ 700.5", "T", "GT"} << QStringList{"700.5", "700.5", "700.5"}
            << QStringList{"", "", "700.50"};
        // 1180 * 18 / 118 = 180.00 replaces the typed 999, but without a symbol it stays out of
        // the net.
        QTest::newRow("percentage line with an empty symbol changes no sum")
            << QStringList{"+ 1180", ". 999 %18", "GT"} << QStringList{"1180", "180.00", "1180"}
            << QStringList{"", "", "1180.00"};
        // 5.5 * 10 / 110 = 0.5, written with two digits before the point. The net of 6 stays plain
        // as an amount and is padded only as a grand total.
        QTest::newRow("added percentage line, small figure padded")
            << QStringList{"+ 5.5", "+ 0 %10", "GT"} << QStringList{"5.5", "00.50", "6"} << QStringList{"", "", "06.00"};
        // "12abc" counts its leading 12, "abc" counts 0 and the 5000 has no symbol, so the net is
        // 12. The typed texts stay as they are.
        QTest::newRow("plain lines and texts without a number count nothing")
            << QStringList{"+ 12abc", ". 5000", "- abc", "GT"} << QStringList{"12abc", "5000", "abc", "12"}
            << QStringList{"", "", "", "12.00"};
        // "gt", "+." and "t" neither add, show the net nor reset it, so the 100 reaches GT
        // unchanged.
        QTest::newRow("symbols compare exactly") << QStringList{"+ 100", "gt", "+. 5", "t", "GT"}
                                                 << QStringList{"100", "", "5", "", "100"}
                                                 << QStringList{"", "", "", "", "100.00"};
        QTest::newRow("a negative net") << QStringList{"- 300", "T", "GT"} << QStringList{"300", "-300", "-300"}
                                        << QStringList{"", "", "-300.00"};
    }
    void compute()
    {
        QFETCH(QStringList, sheet);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, grandTotals);
        std::vector<LossLine> l = lines(sheet);
        LossCalc::compute(l);
        // The :: reaches the helper functions, which the fetched locals of the same name hide.
        QCOMPARE(::amounts(l), amounts);
        QCOMPARE(::grandTotals(l), grandTotals);
    }

    // A value goes to every line of its name, in every basis; no name links nothing.
    void handIns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asNumber");
        QTest::addColumn<QStringList>("amounts");

        const QStringList before{"1", "2", "3", "4"};
        QTest::newRow("every basis") << "TotalAssess" << "1500.5" << false << QStringList{"1500.5", "2", "1500.5", "4"};
        QTest::newRow("text as given") << "DepTot" << "12 x" << false << QStringList{"1", "12 x", "3", "4"};
        QTest::newRow("leading number") << "TotalAssess" << "1,500.25 Rs" << true
                                        << QStringList{"1500.25", "2", "1500.25", "4"};
        QTest::newRow("a name no line bears") << "SumInsured" << "9" << false << before;
        QTest::newRow("empty name reaches no unlinked line") << "" << "9" << false << before;
    }
    void handIns()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, asNumber);
        QFETCH(QStringList, amounts);
        // The last line has no link, and an empty name would compare equal to that. Matching by
        // plain comparison would therefore write into it, which the empty-name row rules out.
        std::vector<LossLine> l = lines({"+ 1 @TotalAssess", "- 2 @DepTot #2", "+ 3 @TotalAssess #3", "+ 4"});
        if (asNumber)
            LossCalc::setNumber(l, name, text);
        else
            LossCalc::setValue(l, name, text);
        QCOMPARE(::amounts(l), amounts);
    }

    // The report's values by name: the sound total assessed, the assessed labour, the sum
    // insured with its accessories (an empty value 0), the excesses marked as conditional.
    void inputValues()
    {
        TotalsInput in;
        in.sums[1] = ClassAmounts{};
        // The lines are set after compute, so the expected figures rest on these pairs and not on
        // how the totals are worked out. Parts and labour differ within their pair, which shows
        // that the first figure is the one read.
        AssessmentTotals t = AssessmentTotals::compute(in);
        t.line[TotalLines::Parts] = {10000, 12000};
        t.line[TotalLines::Labour] = {3000, 3500};
        t.line[TotalLines::LabourFromParts] = {250, 0};
        t.line[TotalLines::Depreciation] = {1200, 0};
        t.line[TotalLines::InsuredShare] = {400, 0};
        t.line[TotalLines::LessExcess] = {1000, 0};
        t.line[TotalLines::ImposedExcess] = {500, 0};
        t.line[TotalLines::ValontryExcess] = {0, 0};
        LossInputs::SumInsuredParts s;
        s.sumInsured = 450000;
        s.nonElectrical = 15000.5;
        s.cngLpg = 0; // empty in the report
        s.electrical = 20000;
        QStringList got;
        for (const LossInputs::Value& v : LossInputs::values(t, s))
            got << QStringLiteral("%1=%2%3").arg(v.name, v.text, v.onlyWhenAutomatic ? QStringLiteral("?") : QString());
        // Labour is 3000 + 250 = 3250, and the total assessed is 10000 + 3250 - 400 = 12850, with
        // neither depreciation nor excess taken off. The sum insured is 450000 + 15000.5 + 0 +
        // 20000. An excess of 0 is still handed out.
        QCOMPARE(got, (QStringList{"AllowedSpareParts=10000", "Labour=3250", "DepTot=1200", "TotalAssess=12850",
                                   "SumInsured=485000.5", "LessExcess=1000?", "ImposedExcess=500?", "ValontryExcess=0?"}));
        QCOMPARE(LossInputs::linkOfAddLessField("AddTwingchrg"), QStringLiteral("Toying"));
        QCOMPARE(LossInputs::linkOfAddLessField("SpotRepairCharges"), QStringLiteral("Spot Charges"));
        QCOMPARE(LossInputs::linkOfAddLessField("LessSalvage"), QStringLiteral("LessSalvage"));
        // An empty link reaches no line, as handIns shows; the excess has its own entry in
        // values().
        QCOMPARE(LossInputs::linkOfAddLessField("LessExcess"), QString());
    }
};

QTEST_GUILESS_MAIN(TestLossCalc)
#include "tst_losscalc.moc"
