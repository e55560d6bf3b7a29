/*
 * Feeds plain numbers to LossAdjustment and compares the texts it would show, with no window or
 * database involved. Each data row sets up a LossAdjustmentInputs, compute() works out both bases
 * and the estimate in one pass, and the text helpers format the result. The percentage of
 * under-insurance is a separate function, tested on its own. Amounts may go negative, while that
 * percentage stops at zero.
 */
#include "totals/LossAdjustment.h"

#include <QTest>

using namespace vesk;

// The loss adjustment of the miscellaneous, engineering and fire reports, on plain values.
class TestLossAdjustment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the worked example 2000 + 5000 = 7000 assessed, and 10% of the depreciable 5000 is 500.
    // Less 500 salvage leaves 6000; 20% of that is 1200, and 6000 - 1200 - 1000 excess = 3800.
    void repairBasis_data()
    {
        QTest::addColumn<double>("assessed");
        QTest::addColumn<double>("depreciable");
        QTest::addColumn<double>("dep");
        QTest::addColumn<double>("salvage");
        QTest::addColumn<double>("ui");
        QTest::addColumn<double>("excess");
        QTest::addColumn<QStringList>("shown"); // assessed, depreciation, under-insurance, net liability
        QTest::newRow("worked example") << 2000.0 << 5000.0 << 10.0 << 500.0 << 20.0 << 1000.0
                                        << QStringList{"7000.00", "500.00", "1200.00", "3800.00"};
        QTest::newRow("no depreciable part") << 2000.0 << 0.0 << 12.5 << 0.0 << 0.0 << 0.0
                                             << QStringList{"2000.00", "00.00", "00.00", "2000.00"};
        QTest::newRow("a fractional percentage") << 0.0 << 1000.0 << 12.5 << 0.0 << 0.0 << 0.0
                                                 << QStringList{"1000.00", "125.00", "00.00", "875.00"};
        // Nothing is held at zero: 100 - 200 = -100, 20% of it is -20, and -100 + 20 - 50.5 =
        // -130.50.
        QTest::newRow("salvage and excess above the loss") << 100.0 << 0.0 << 0.0 << 200.0 << 20.0 << 50.5
                                                           << QStringList{"100.00", "00.00", "-20.00", "-130.50"};
        // A float near this size steps by 0.25 and would give 2345678.25, so the sum has to stay
        // in double.
        QTest::newRow("beyond single precision") << 2345678.35 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                                 << QStringList{"2345678.35", "00.00", "00.00", "2345678.35"};
    }
    void repairBasis()
    {
        QFETCH(double, assessed);
        QFETCH(double, depreciable);
        QFETCH(double, dep);
        QFETCH(double, salvage);
        QFETCH(double, ui);
        QFETCH(double, excess);
        QFETCH(QStringList, shown);
        LossAdjustmentInputs in;
        // A line is {claimed, assessed, depreciable}. The two amounts sit on different lines so
        // that the test also covers adding up across lines.
        in.lines = {{0, assessed, 0}, {0, 0, depreciable}};
        in.depreciation = dep;
        in.salvage = salvage;
        in.underInsurance = ui;
        in.excess = excess;
        const LossAdjustmentResult r = LossAdjustment::compute(in);
        const QStringList texts{LossAdjustment::resultText(r.assessed), LossAdjustment::resultText(r.depreciation),
                                LossAdjustment::resultText(r.underInsurance), LossAdjustment::resultText(r.netLiability)};
        QCOMPARE(texts, shown);
    }

    // For 50000: 10% is 5000, less 2000 salvage leaves 43000, 20% of that is 8600, and 43000 -
    // 8600 - 1000 = 33400. For no value the salvage alone gives -2000, hence -400 and -2600.
    void totalLossBasis_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("shown"); // depreciation, under-insurance, net liability
        QTest::newRow("worked example") << 50000.0 << QStringList{"5000.00", "8600.00", "33400.00"};
        QTest::newRow("no value") << 0.0 << QStringList{"00.00", "-400.00", "-2600.00"};
    }
    void totalLossBasis()
    {
        QFETCH(double, value);
        QFETCH(QStringList, shown);
        LossAdjustmentInputs in; // no lines: the total-loss basis does not depend on them
        in.totalLossValue = value;
        in.totalLossDepreciation = 10;
        in.totalLossSalvage = 2000;
        in.totalLossUnderInsurance = 20;
        in.totalLossExcess = 1000;
        const LossAdjustmentResult r = LossAdjustment::compute(in);
        QCOMPARE((QStringList{LossAdjustment::resultText(r.totalLossDepreciation),
                              LossAdjustment::resultText(r.totalLossUnderInsurance),
                              LossAdjustment::resultText(r.totalLossNetLiability)}),
                 shown);
        // The net before under-insurance and excess; 43000 fits the 50000 row alone.
        if (value > 0)
            QCOMPARE(r.totalLossNet, 43000.0);
    }

    void claimedTotal_data()
    {
        QTest::addColumn<QList<double>>("claimed");
        QTest::addColumn<QString>("estimate");
        QTest::newRow("worked example") << QList<double>{12000, 345.5} << "12345.5";
        QTest::newRow("no lines") << QList<double>{} << "0";
        // A float of this size holds whole numbers only and would drop the 0.25.
        QTest::newRow("paise kept past single precision") << QList<double>{12345678, 0.25} << "12345678.25";
    }
    void claimedTotal()
    {
        QFETCH(QList<double>, claimed);
        QFETCH(QString, estimate);
        LossAdjustmentInputs in;
        for (double amount : claimed)
            in.lines.append({amount, 0, 0});
        // totalText() drops needless decimals, so zero is "0", where resultText() gives "00.00".
        QCOMPARE(LossAdjustment::totalText(LossAdjustment::compute(in).estimate), estimate);
    }

    void underInsurancePercent_data()
    {
        QTest::addColumn<double>("sumInsured");
        QTest::addColumn<double>("reinstatement");
        QTest::addColumn<QString>("percent");
        QTest::newRow("a quarter short") << 60000.0 << 80000.0 << "25";
        // 25000 short of 75000, shown to seven significant digits.
        QTest::newRow("a third short") << 50000.0 << 75000.0 << "33.33333";
        QTest::newRow("value equal to the sum insured") << 80000.0 << 80000.0 << "0";
        // Over-insured by 10000, which gives 0 and not a negative percentage.
        QTest::newRow("value below the sum insured") << 90000.0 << 80000.0 << "0";
        // A reinstatement value of 0 must give 0 and not a division by zero.
        QTest::newRow("no value") << 0.0 << 0.0 << "0";
    }
    void underInsurancePercent()
    {
        QFETCH(double, sumInsured);
        QFETCH(double, reinstatement);
        QFETCH(QString, percent);
        QCOMPARE(LossAdjustment::percentText(LossAdjustment::underInsurancePercent(sumInsured, reinstatement)), percent);
    }
};

QTEST_MAIN(TestLossAdjustment)
#include "tst_lossadjustment.moc"
