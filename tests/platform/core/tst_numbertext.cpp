/*
 * Checks how text is read into numbers and how numbers are rounded and written as text. QTest runs
 * a slot once for each row filled in by the slot of the same name ending in `_data`, and QFETCH
 * finds a column by its name and type, so the two must change together. The reading rules come
 * first, for a leading number and for a text that must be a number as a whole; rounding, masks and
 * the texts of float and double follow.
 */
#include "platform/core/NumberText.h"

#include <QTest>

using namespace vesk;

// The slots bear the names of the functions they test, so these are called as `vesk::name`;
// without the qualifier the slot itself would be found and the call would not compile.
class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "1234.5" << 1234.5;
        QTest::newRow("trailing letters") << "12abc" << 12.0;
        QTest::newRow("blanks skipped") << "  1 2 " << 12.0;
        QTest::newRow("grouping comma") << "1,500" << 1500.0;
        QTest::newRow("indian grouping") << "1,50,000" << 150000.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("point first") << ".5" << 0.5;
        // An exponent letter counts only with digits after it: "1e3x" gives 1000, while "12e"
        // gives 12.
        QTest::newRow("exponent") << "1e3x" << 1000.0;
        QTest::newRow("lone exponent letter") << "12e" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("text") << "abc" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        // A comma is skipped only between digits, so nothing is read here, unlike the leading
        // point in ".5".
        QTest::newRow("leading comma") << ",5" << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(vesk::leadingNumber(text), value);
    }

    // Read whole, a comma must group the digits, in thousands or in lakhs; read for its
    // leading number a stored text keeps every comma between digits.
    void commasReadWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("thousands") << "1,500" << true << 1500.0;
        // In lakhs the last group has three digits and the groups between it and the first have
        // two.
        QTest::newRow("lakhs") << "1,25,000" << true << 125000.0;
        QTest::newRow("one and a half lakh") << "1,50,000" << true << 150000.0;
        QTest::newRow("crores") << "12,34,56,789" << true << 123456789.0;
        QTest::newRow("millions") << "1,250,000" << true << 1250000.0;
        QTest::newRow("with paise") << "-1,500.75" << true << -1500.75;
        // Refused as a whole, yet the leading number still drops the comma and gives 25, not 2.5.
        QTest::newRow("decimal comma") << "2,5" << false << 25.0;
        QTest::newRow("paise after a comma") << "1250,50" << false << 125050.0;
        QTest::newRow("two after a comma") << "2,50" << false << 250.0;
        QTest::newRow("four before a comma") << "1234,567" << false << 1234567.0;
        QTest::newRow("mixed groups") << "1,23,456,789" << false << 123456789.0;
        QTest::newRow("three then twos") << "123,45,678" << false << 12345678.0;
        QTest::newRow("a comma in the paise") << "1.5,0" << false << 1.5;
    }
    void commasReadWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        QCOMPARE(vesk::isNumberText(text), number);
        QCOMPARE(vesk::readNumberText(text).kind, number ? TextNumber::Number : TextNumber::None);
        // The result is dereferenced, so it is asked for only where the row says that the text is
        // a number.
        if (number)
            QCOMPARE(*vesk::numberOfText(text), value);
        QCOMPARE(vesk::leadingNumber(text), value);
    }

    // An empty text and a lone sign are refused here although leadingNumber gives 0 for them, so
    // this tells a missing number from a zero.
    void isNumberText()
    {
        QVERIFY(vesk::isNumberText(" 12.5 "));
        QVERIFY(vesk::isNumberText("1,500"));
        QVERIFY(!vesk::isNumberText("12abc"));
        QVERIFY(!vesk::isNumberText(""));
        QVERIFY(!vesk::isNumberText("-"));
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half down to even") << 1234.5 << 0 << 1234.0;
        QTest::newRow("half up to even") << 1235.5 << 0 << 1236.0;
        QTest::newRow("not a half") << 1234.51 << 0 << 1235.0;
        QTest::newRow("negative half") << -2.5 << 0 << -2.0;
        // A half is judged by the decimal digits, not by the stored binary value: the double for
        // 2.675 lies just below the half and still goes to the even 2.68, and the one for 2.665
        // lies just above and still goes to 2.66.
        QTest::newRow("two decimals") << 2.675 << 2 << 2.68;
        QTest::newRow("two decimals even") << 2.665 << 2 << 2.66;
        QTest::newRow("large whole cents") << 12345678.25 << 2 << 12345678.25;
        QTest::newRow("large half cent") << 12345678.125 << 2 << 12345678.12;
        // The 0.07 is past the half at 0.05, so it goes up to .1; mistaken for a half at this
        // size, it would go to the even .0.
        QTest::newRow("crores, not a half") << 987654321.07 << 1 << 987654321.1;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        QCOMPARE(vesk::roundHalfEven(value, decimals), rounded);
    }

    void formatMask_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        // A 0 in the mask forces a digit and a # prints one only if needed; whole digits beyond
        // the mask's places are still written.
        QTest::newRow("money small") << 5.0 << "#00.00" << "05.00";
        QTest::newRow("money") << 1234.5 << "#00.00" << "1234.50";
        QTest::newRow("money zero") << 0.0 << "#00.00" << "00.00";
        QTest::newRow("money negative") << -5.0 << "#00.00" << "-05.00";
        QTest::newRow("money no grouping") << 1234567.891 << "#00.00" << "1234567.89";
        QTest::newRow("optional digits") << 12.5 << "##.##" << "12.5";
        // The point of the mask is written even when no digit follows it.
        QTest::newRow("optional whole") << 5.0 << "##.##" << "5.";
        QTest::newRow("optional fraction") << 0.25 << "#.##" << ".25";
        QTest::newRow("optional rounds") << 3.14159 << "#.##" << "3.14";
        QTest::newRow("grouping") << 1234567.5 << "#,###.##" << "1,234,567.5";
        QTest::newRow("grouping small") << 12.0 << "#,###.##" << "12.";
        QTest::newRow("half even at cents") << 0.125 << "#00.00" << "00.12";
        QTest::newRow("large amount") << 12345678.25 << "#00.00" << "12345678.25";
    }
    void formatMask()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(vesk::formatMask(value, mask), text);
    }

    void singleText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << float(100.0 / 3.0) << "33.33333";
        QTest::newRow("short") << 379.452f << "379.452";
        QTest::newRow("whole") << 1500.0f << "1500";
        QTest::newRow("zero") << 0.0f << "0";
        // Seven significant digits are kept, so eight whole digits need the exponent form, while
        // the seven of 1488735 below do not.
        QTest::newRow("large") << 12345678.0f << "1.234568E+07";
        QTest::newRow("negative") << -0.5f << "-0.5";
        QTest::newRow("cents") << 328.95f << "328.95";
        // A float holds 1488734.5 exactly, so this is a true half; it goes away from zero to
        // 1488735, not to the even 1488734 as in roundHalfEven.
        QTest::newRow("half at the eighth digit") << 1488734.5f << "1488735";
        QTest::newRow("small") << 0.0001234f << "0.0001234";
        QTest::newRow("smaller") << 0.00001234f << "1.234E-05";
    }
    void singleText()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(vesk::singleText(value), text);
    }

    void doubleText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("whole") << 1500.0 << "1500";
        // Fifteen digits are kept here, and again an exact half goes away from zero: ...2812|5
        // becomes ...2813.
        QTest::newRow("half at the sixteenth digit") << -665.7159423828125 << "-665.715942382813";
        QTest::newRow("large") << 1.5e20 << "1.5E+20";
    }
    void doubleText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(vesk::doubleText(value), text);
    }
};

// No window system is needed, so the tests run without a GUI application. The .moc include must
// stay, since the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
