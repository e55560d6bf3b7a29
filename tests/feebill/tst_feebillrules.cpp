/*
 * Checks calculations that take numbers or cell texts and return numbers or texts, without a
 * database or a window. Each function ending in _data lists inputs with their expected results,
 * and the test of the same name runs once for each of its rows. The bill's amounts travel as
 * texts: serviceTax returns the tax, totals adds it to the lines, and the words are made from that
 * grand total. The tests share no state, so they can run in any order.
 */
#include "feebill/BillLineRules.h"
#include "feebill/ExpenseRules.h"
#include "feebill/FeeBillProfile.h"
#include "feebill/FeeScales.h"

#include <QtTest>

using namespace vesk;

// A type used as a data column must be known to QVariant. The macro has to stand outside any
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(vesk::FeeBillProfile)

// The fee bill's arithmetic: the fee scales, the photo line, the service tax, the totals and
// the travelling amounts, and what the five hosts' profiles change.
class TestFeeBillRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void motorScale_data()
    {
        QTest::addColumn<float>("estimate");
        QTest::addColumn<float>("fee");
        QTest::newRow("empty") << 0.f << 750.f;
        QTest::newRow("negative") << -500.f << 750.f;
        QTest::newRow("20,000") << 20000.f << 750.f;
        // The limit itself belongs to the lower band: 20,000 still gives 750, and half a rupee
        // more gives 900.
        QTest::newRow("20,000.50") << 20000.5f << 900.f;
        QTest::newRow("50,000") << 50000.f << 900.f;
        QTest::newRow("60,000") << 60000.f << 1100.f;
        QTest::newRow("200,000") << 200000.f << 1700.f;
        QTest::newRow("200,001") << 200001.f << 2000.f;
        QTest::newRow("300,000") << 300000.f << 2500.f;
        QTest::newRow("400,101") << 400101.f << 3000.f;
        // One rupee more than in the row above raises the fee by one rupee, so the scale does not
        // rest at 3,000. It reaches 7,000 by 1,200,001 and stays there, as the 9,000,000 row
        // shows.
        QTest::newRow("400,102 goes on rising") << 400102.f << 3001.f;
        QTest::newRow("500,001") << 500001.f << 3500.f;
        QTest::newRow("capped at 7,000") << 1200001.f << 7000.f;
        QTest::newRow("far above") << 9000000.f << 7000.f;
    }
    void motorScale()
    {
        QFETCH(float, estimate);
        QFETCH(float, fee);
        QCOMPARE(FeeScales::motorFee(estimate), fee);
    }

    // The fee never falls as the estimate rises.
    void motorScaleNeverDecreases()
    {
        float last = 0;
        // Steps of 997 do not line up with the round limits, so the samples fall at varying
        // distances from them, and they run on past the estimate where the cap is tested. Whole
        // numbers of this size are exact in a float, so adding up the steps does not drift.
        for (float a = 0; a <= 1500000; a += 997) {
            const float fee = FeeScales::motorFee(a);
            QVERIFY2(fee >= last, qPrintable(QString::number(a)));
            last = fee;
        }
    }

    void motorLineRaisedNotLowered_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<float>("estimate");
        QTest::addColumn<QString>("result"); // empty: the line keeps its amount
        // At 60,000 the scale gives 1,100: a typed 2,500 is above it and stays, 500 is below and
        // becomes 1,100, and an equal 1,100 is left alone. An empty line with no estimate gets the
        // scale's minimum, 750.
        QTest::newRow("larger typed fee stays") << "2500" << 60000.f << "";
        QTest::newRow("smaller typed fee raised") << "500" << 60000.f << "1100";
        QTest::newRow("empty line") << "" << 0.f << "750";
        QTest::newRow("equal stays") << "1100" << 60000.f << "";
    }
    void motorLineRaisedNotLowered()
    {
        QFETCH(QString, line);
        QFETCH(float, estimate);
        QFETCH(QString, result);
        // No value from raisedLine means that the line keeps its amount. value_or turns that into
        // a null QString, which compares equal to the empty text in the table.
        QCOMPARE(FeeScales::raisedLine(line, estimate).value_or(QString()), result);
    }

    void spotDefault_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << "" << "500";
        QTest::newRow("zero") << "0" << "500";
        // 350 is below 500 and still stays: here 500 only fills a line that is empty or 0, while
        // the motor scale raises a smaller fee.
        QTest::newRow("typed") << "350" << "";
    }
    void spotDefault()
    {
        QFETCH(QString, line);
        QFETCH(QString, result);
        QCOMPARE(FeeScales::spotDefault(line).value_or(QString()), result);
    }

    void slabScale_data()
    {
        QTest::addColumn<qint64>("assessed");
        QTest::addColumn<float>("fee");
        QTest::newRow("0") << qint64(0) << 0.f;
        QTest::newRow("1: the minimum") << qint64(1) << 1500.f;
        QTest::newRow("12,499: the minimum") << qint64(12499) << 1500.f;
        // A tenth of 13,000 would be 1,300, so the minimum of 1,500 still holds. At 15,000 a tenth
        // reaches it, and from there the rows follow the tenth: 2,000 at 20,000 and 5,000 at
        // 50,000.
        QTest::newRow("13,000: still the minimum") << qint64(13000) << 1500.f;
        QTest::newRow("15,000") << qint64(15000) << 1500.f;
        QTest::newRow("20,000") << qint64(20000) << 2000.f;
        QTest::newRow("50,000") << qint64(50000) << 5000.f;
        QTest::newRow("50,001") << qint64(50001) << 5000.f;
        // The fee rises more slowly past 50,000: 75,000 is 24,999 above 50,001, two per cent of
        // that is 499.98, and on top of 5,000 this makes 5,499.98.
        QTest::newRow("75,000") << qint64(75000) << 5499.98f;
        QTest::newRow("2,000,000") << qint64(2000000) << 31999.99f;
        QTest::newRow("5,000,000") << qint64(5000000) << 63249.99f;
        QTest::newRow("5,000,001") << qint64(5000001) << 63750.f;
        QTest::newRow("100,000,000") << qint64(100000000) << 231249.999f;
        // One rupee past 100,000,000 the result drops from about 231,250 to 0, so 0 comes back
        // both for nothing assessed and for an amount beyond the scale.
        QTest::newRow("100,000,001") << qint64(100000001) << 0.f;
    }
    void slabScale()
    {
        QFETCH(qint64, assessed);
        QFETCH(float, fee);
        // QCOMPARE allows floats a difference of about one part in 100,000, some five paise at
        // 5,500. Where 0 is expected, the result must be exactly 0.
        QCOMPARE(FeeScales::FeCalculate(assessed), fee);
    }

    void photoLine()
    {
        // 12 photos at 10 make 120. The caption has two blanks on each side of the number, so
        // without a number four blanks meet, and the amount is then 0 and not empty.
        const BillLineRules::PhotoLine line = BillLineRules::photoCharges(QStringLiteral("12"), QStringLiteral("10"));
        QCOMPARE(line.amount, QStringLiteral("120"));
        QCOMPARE(line.caption, QStringLiteral("Digital Photo Charges  12  No's @ INR  10"));
        const BillLineRules::PhotoLine empty = BillLineRules::photoCharges(QString(), QStringLiteral("10"));
        QCOMPARE(empty.amount, QStringLiteral("0"));
        QCOMPARE(empty.caption, QStringLiteral("Digital Photo Charges    No's @ INR  10"));
    }

    void serviceTax_data()
    {
        QTest::addColumn<bool>("onTotal");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("grandTotal");
        QTest::addColumn<QString>("totalFees");
        const QStringList five{"1500", "1000", "120", "400", "50"};
        // The first line is the professional fee: 12.36 per cent of 1,500 is 185.4, and with the
        // lines' 3,070 that makes 3,255.4. On the total the tax is 379.452, rounded to 379.45.
        QTest::newRow("on the fee") << false << five << "12.36" << "185.4" << "3255.4" << "3070";
        QTest::newRow("on the total") << true << five << "12.36" << "379.45" << "3449.45" << "3070";
        QTest::newRow("a sixth line counts")
            << true << QStringList{"1500", "1000", "120", "400", "50", "930"} << "10" << "400" << "4400" << "4000";
        QTest::newRow("no rate") << false << five << "" << "0" << "3070" << "3070";
        // Cells that are empty or hold no number count as 0, so only the 100 is taxed and added.
        QTest::newRow("empty and text cells") << true << QStringList{"", "abc", "100"} << "10" << "10" << "110" << "100";
        QTest::newRow("a third") << false << QStringList{"100"} << "33.333333" << "33.33" << "133.33" << "100";
        // 0.0125 per cent of 1,000 is 0.125, halfway between two paise. It goes to 0.12 because 2
        // is even; rounding halves up would give 0.13.
        QTest::newRow("a half paisa to the even paisa") << false << QStringList{"1000"} << "0.0125" << "0.12" << "1000.12"
                                                        << "1000";
    }
    void serviceTax()
    {
        QFETCH(bool, onTotal);
        QFETCH(QStringList, lines);
        QFETCH(QString, rate);
        QFETCH(QString, tax);
        QFETCH(QString, grandTotal);
        QFETCH(QString, totalFees);
        const QString computed = BillLineRules::serviceTax(onTotal, lines, rate);
        QCOMPARE(computed, tax);
        // Takes the tax just computed, not the expected one, so the grand total is built on the
        // rounded text. totalFees leaves the tax out.
        const BillLineRules::Totals t = BillLineRules::totals(lines, computed);
        QCOMPARE(t.grandTotal, grandTotal);
        QCOMPARE(t.totalFees, totalFees);
    }

    void serviceTaxCaption()
    {
        // The two blanks before "Bill" here, and the one at the end of the caption below, are part
        // of the text that is compared.
        QCOMPARE(BillLineRules::serviceTaxCaption(true), QStringLiteral("Service Tax on Total  Bill"));
        QCOMPARE(BillLineRules::serviceTaxCaption(false), QStringLiteral("Service Tax on professional fees "));
    }

    // The words on the bill are those of the grand total, to the paisa.
    void amountInWordsFollowsTheTotal()
    {
        const BillLineRules::Totals t = BillLineRules::totals({"1500", "1000"}, QStringLiteral("185.4"));
        // 1,500 and 1,000 with a tax of 185.4 make 2,685.4; the single decimal is read as forty
        // paise, not four.
        QCOMPARE(t.grandTotal, QStringLiteral("2685.4"));
        QCOMPARE(t.inWords, QStringLiteral("RUPEES  TWO THOUSAND SIX HUNDRED EIGHTY FIVE AND PAISE FORTY ONLY"));
        // With no lines and no tax the words are empty, not a phrase for zero.
        QCOMPARE(BillLineRules::totals({}, QString()).inWords, QString());
    }

    void travelAmount_data()
    {
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("visits");
        QTest::addColumn<bool>("content");
        QTest::addColumn<QString>("amount");
        QTest::newRow("100 km at 5, 2 visits") << "100" << "5" << "2" << true << "1000";
        // 150 is the amount of a row that has content but lacks the visits or the distance; with
        // the three numbers present it is their product, as in 100 x 5 x 2 = 1,000.
        QTest::newRow("visits cleared") << "100" << "5" << "" << true << "150";
        QTest::newRow("km empty") << "" << "5" << "2" << true << "150";
        QTest::newRow("fraction") << "15" << "3.5" << "3" << true << "157.5";
        // Without content the 150 must not appear, or a blank row would gain an amount.
        QTest::newRow("empty row keeps no amount") << "" << "" << "" << false << "";
    }
    void travelAmount()
    {
        QFETCH(QString, km);
        QFETCH(QString, rate);
        QFETCH(QString, visits);
        QFETCH(bool, content);
        QFETCH(QString, amount);
        QCOMPARE(ExpenseRules::travelAmount(km, rate, visits, content), amount);
    }

    void subTotals()
    {
        QVERIFY(!ExpenseRules::subTotalApplies(QString()));
        QVERIFY(!ExpenseRules::subTotalApplies(QStringLiteral("0")));
        QVERIFY(ExpenseRules::subTotalApplies(QStringLiteral("400")));
        // The empty cell and the "x" add nothing, so the sum is 1000 + 150.
        QCOMPARE(ExpenseRules::columnSum({"1000", "", "150", "x"}), 1150.0);
    }

    void profiles_data()
    {
        QTest::addColumn<FeeBillProfile>("profile");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("enterStores");
        QTest::addColumn<bool>("subTotals");
        QTest::addColumn<bool>("atOpen");
        const QString insurer = QStringLiteral("Paid By Insurer");
        const QString insured = QStringLiteral("Paid By Insured");
        const QString cash = QStringLiteral("Cash Receipts from customer");
        // Motor is the odd one out: the same caption whether ticked or clear, a photo rate of 10,
        // a refusal of travel on an unsaved report, and Enter storing the bill line. The other
        // four have two payer captions and store sub-totals.
        QTest::newRow("motor") << FeeBillProfile::motor() << "10" << int(FeeScale::MotorEstimate) << cash << cash << true
                               << true << false << false;
        QTest::newRow("reinspection") << FeeBillProfile::reinspection() << "15" << int(FeeScale::Typed) << insurer
                                      << insured << false << false << true << false;
        QTest::newRow("theft opinion") << FeeBillProfile::theftOpinion() << "15" << int(FeeScale::Typed) << insurer
                                       << insured << false << false << true << false;
        // Opening a saved investigation report stores nothing.
        QTest::newRow("investigation") << FeeBillProfile::investigation() << "15" << int(FeeScale::Typed) << insurer
                                       << insured << false << false << true << false;
        QTest::newRow("miscellaneous") << FeeBillProfile::miscellaneous() << "15" << int(FeeScale::AssessedSlabs)
                                       << insurer << insured << false << false << true << false;
    }
    void profiles()
    {
        QFETCH(FeeBillProfile, profile);
        QFETCH(QString, rate);
        QFETCH(int, scale);
        QFETCH(QString, ticked);
        QFETCH(QString, clear);
        QFETCH(bool, refuses);
        QFETCH(bool, enterStores);
        QFETCH(bool, subTotals);
        QFETCH(bool, atOpen);
        QCOMPARE(profile.photoRate, rate);
        // The scale is compared as an int because the data column holds one; the rows cast the
        // enum in the same way.
        QCOMPARE(int(profile.feeScale), scale);
        QCOMPARE(profile.payerCaptionFor(true), ticked);
        QCOMPARE(profile.payerCaptionFor(false), clear);
        QCOMPARE(profile.travelRefusesUnsaved, refuses);
        QCOMPARE(profile.enterStoresBillLine, enterStores);
        QCOMPARE(profile.storesSubTotals, subTotals);
        QCOMPARE(profile.savesAtOpen, atOpen);
        QVERIFY(profile.notSavedMessage.startsWith(QStringLiteral("Please Save first")));
    }
};

// Nothing here needs a window, so the test runs with a core application and no display.
QTEST_GUILESS_MAIN(TestFeeBillRules)
#include "tst_feebillrules.moc"
