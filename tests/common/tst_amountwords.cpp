/*
 * Checks amount wording, money formatting and key handling from tables of cases. QtTest runs each
 * test function once per row of the function with the same name and the suffix _data, and QFETCH
 * picks up the columns by name. Expected texts are compared exactly, blanks included. The wording
 * and formatting cases work on plain values and unshown widgets, while the focus test needs a
 * real, active window.
 */
#include "common/AmountFormat.h"
#include "common/AmountInWords.h"
#include "common/KeyHandling.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTest>

using namespace vesk;

class TestAmountWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountInWords_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        // Zero and negative amounts give an empty text, not a wording for them.
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("negative") << -5.0 << "";
        QTest::newRow("one digit") << 5.0 << "RUPEES FIVE ONLY";
        // The double blank after RUPEES is part of the expected text. Five has a single blank and
        // ten has two; a thousands count of two words, such as FORTY FIVE, also takes a single
        // blank before it. Tidying the blanks would break these rows.
        QTest::newRow("ten") << 10.0 << "RUPEES  TEN ONLY";
        QTest::newRow("twelve") << 12.0 << "RUPEES  TWELVE ONLY";
        QTest::newRow("two digits") << 25.0 << "RUPEES  TWENTY FIVE ONLY";
        QTest::newRow("hundreds") << 305.0 << "RUPEES  THREE HUNDRED FIVE ONLY";
        QTest::newRow("thousand") << 1000.0 << "RUPEES  ONE THOUSAND ONLY";
        QTest::newRow("four digits") << 2010.0 << "RUPEES  TWO THOUSAND TEN ONLY";
        QTest::newRow("twelve thousand") << 12345.0 << "RUPEES  TWELVE THOUSAND THREE HUNDRED FORTY FIVE ONLY";
        QTest::newRow("compound thousands") << 45678.0 << "RUPEES FORTY FIVE THOUSAND SIX HUNDRED SEVENTY EIGHT ONLY";
        QTest::newRow("twenty one thousand") << 21000.0 << "RUPEES TWENTY ONE THOUSAND ONLY";
        // Grouping is Indian: a lac is 100,000 and a crore 10,000,000. So 1234567 splits into 12
        // lac, 34 thousand and 567.
        QTest::newRow("one lac") << 100000.0 << "RUPEES  ONE LAC  ONLY";
        QTest::newRow("lac and fifty") << 100050.0 << "RUPEES  ONE LAC  FIFTY ONLY";
        QTest::newRow("lac and thousands") << 120000.0 << "RUPEES  ONE LAC  TWENTY THOUSAND ONLY";
        QTest::newRow("lac and a few thousand") << 105000.0 << "RUPEES  ONE LAC  FIVE THOUSAND ONLY";
        QTest::newRow("largest six digits")
            << 999999.0 << "RUPEES  NINE LAC NINETY NINE THOUSAND NINE HUNDRED NINETY NINE ONLY";
        QTest::newRow("ten lac") << 1000000.0 << "RUPEES  TEN LAC  ONLY";
        QTest::newRow("seven digits")
            << 1234567.0 << "RUPEES  TWELVE LAC THIRTY FOUR THOUSAND FIVE HUNDRED SIXTY SEVEN ONLY";
        QTest::newRow("crore") << 10000000.0 << "RUPEES  ONE CRORE  ONLY";
        QTest::newRow("crore and lac") << 25300000.0 << "RUPEES  TWO CRORE  FIFTY THREE LAC  ONLY";
        // The crore count can itself run into hundreds: 2147483647 is 214 crore, 74 lac, 83
        // thousand and 647.
        QTest::newRow("largest")
            << 2147483647.0
            << "RUPEES  TWO HUNDRED FOURTEEN CRORE  SEVENTY FOUR LAC EIGHTY THREE THOUSAND SIX HUNDRED FORTY SEVEN ONLY";
        // The figure as printed: its paise follow the rupees.
        QTest::newRow("paise") << 1559.96 << "RUPEES  ONE THOUSAND FIVE HUNDRED FIFTY NINE AND PAISE NINETY SIX ONLY";
        QTest::newRow("one paisa") << 110712.01 << "RUPEES  ONE LAC  TEN THOUSAND SEVEN HUNDRED TWELVE AND PAISE ONE ONLY";
        // With no whole rupees the word RUPEES is dropped too.
        QTest::newRow("below a rupee") << 0.5 << "PAISE FIFTY ONLY";
        // 10.125 is exact in binary, so this is a true tie of 1012.5 paise; it goes to the even
        // 1012, where rounding half up would give thirteen.
        QTest::newRow("a half paisa to the even paisa") << 10.125 << "RUPEES  TEN AND PAISE TWELVE ONLY";
        // 0.4 paisa rounds to nothing, which then reads like zero.
        QTest::newRow("less than half a paisa") << 0.004 << "";
        // Rounding has to come before the split into rupees and paise: 9999.9 paise become 10000,
        // which is 100 rupees and no paise.
        QTest::newRow("paise round to the rupee") << 99.999 << "RUPEES  ONE HUNDRED ONLY";
        // One more than a signed 32-bit integer holds, so the rupees must not pass through such a
        // type.
        QTest::newRow("past the 32-bit whole numbers")
            << 2147483648.0
            << "RUPEES  TWO HUNDRED FOURTEEN CRORE  SEVENTY FOUR LAC EIGHTY THREE THOUSAND SIX HUNDRED FORTY EIGHT ONLY";
        // The limit itself is still worded; the next row, one paisa higher, gives an empty text.
        QTest::newRow("the limit") << AmountInWordsLimit
                                   << "RUPEES  NINE HUNDRED NINETY NINE CRORE  NINETY NINE LAC NINETY NINE THOUSAND NINE "
                                      "HUNDRED NINETY NINE AND PAISE NINETY NINE ONLY";
        QTest::newRow("past the limit") << 10000000000.0 << "";
    }
    void amountInWords()
    {
        QFETCH(double, amount);
        QFETCH(QString, words);
        QCOMPARE(AmountInWords(amount), words);
    }

    void formatAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("money");
        // The whole part is padded to two digits, so empty or non-numeric text becomes 00.00.
        QTest::newRow("one digit") << "5" << "05.00";
        QTest::newRow("one decimal") << "1234.5" << "1234.50";
        QTest::newRow("empty") << "" << "00.00";
        QTest::newRow("trailing letters") << "12abc" << "12.00";
        // The comma is skipped and does not end the number, unlike the letters in the row above,
        // which cut it off.
        QTest::newRow("grouping comma ignored") << "1,234" << "1234.00";
        // The sign stands outside the padding.
        QTest::newRow("negative") << "-5" << "-05.00";
        QTest::newRow("words") << "nil" << "00.00";
    }
    void formatAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, money);
        // The text function and both widget overloads must agree; the overloads rewrite the
        // widget's text in place.
        QCOMPARE(formatAmountText(text), money);
        QLineEdit box(text);
        FormatAmount(&box);
        QCOMPARE(box.text(), money);
        QLabel label(text);
        FormatAmount(&label);
        QCOMPARE(label.text(), money);
    }

    void numericKeyAscii_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("letter") << int('a') << 0;
        QTest::newRow("capital") << int('Z') << 0;
        QTest::newRow("comma") << int(',') << 0;
        QTest::newRow("blank") << int(' ') << 0;
        QTest::newRow("escape") << 27 << 0;
        QTest::newRow("rupee sign") << 0x20B9 << 0;
        // Control codes for editing and pasting pass through, but escape does not.
        QTest::newRow("backspace") << 8 << 8;
        QTest::newRow("enter") << 13 << 13;
        QTest::newRow("ctrl v") << 22 << 22;
        QTest::newRow("digit") << int('7') << int('7');
        // Point and signs pass whatever the box already holds, as the function is given the key
        // alone.
        QTest::newRow("point") << int('.') << int('.');
        QTest::newRow("minus") << int('-') << int('-');
        QTest::newRow("plus") << int('+') << int('+');
    }
    void numericKeyAscii()
    {
        QFETCH(int, code);
        QFETCH(int, result);
        int key = code;
        NumericKeyAscii(key);
        QCOMPARE(key, result);
        int passed = code;
        // Unlike NumericKeyAscii, this leaves every code in the table as it was, letters included.
        // It gets its own copy because key may already be 0.
        NumericKeyPress(passed);
        QCOMPARE(passed, code);
    }

    void enterKeyTab_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("focused"); // index of the box that has the focus afterwards
        // The codes are Windows virtual-key numbers, not Qt::Key values. Focus starts in the
        // middle box, so index 2 means moved on, 0 moved back and 1 stayed.
        QTest::newRow("enter") << 13 << 2;
        QTest::newRow("down") << 40 << 2;
        QTest::newRow("up") << 38 << 0;
        QTest::newRow("left") << 37 << 1;
        QTest::newRow("right") << 39 << 1;
        QTest::newRow("tab") << 9 << 1;
    }
    void enterKeyTab()
    {
        QFETCH(int, keyCode);
        QFETCH(int, focused);
        QWidget window;
        QLineEdit* boxes[3];
        auto* layout = new QVBoxLayout(&window);
        // Binding by reference fills the array while the boxes are created; the order of creation
        // is also the tab order.
        for (QLineEdit*& box : boxes)
            layout->addWidget(box = new QLineEdit(&window));
        window.show();
        window.activateWindow();
        // Without an active window QApplication::focusWidget() is null and focus moves cannot be
        // observed.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        boxes[1]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), boxes[1]);
        EnterKeyTab(keyCode);
        // Compared without waiting, so EnterKeyTab() must move the focus before it returns.
        QCOMPARE(QApplication::focusWidget(), boxes[focused]);
    }
};

QTEST_MAIN(TestAmountWords)
#include "tst_amountwords.moc"
