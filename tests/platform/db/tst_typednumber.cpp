/*
 * Feeds typed texts to typedNumber() and checks either the figure it returns or the words of the
 * VeskError it throws. typedFigures_data() builds the rows, each naming a text, a column kind, a
 * figure type and either the value expected or part of the refusal expected. typedFigures() runs
 * once for each row and takes an empty refusal as the sign that the text must be accepted.
 */
#include "platform/core/VeskError.h"
#include "platform/db/TypedNumber.h"

#include <QTest>

using namespace vesk;

// The figure type is a column of the test table, so addColumn and QFETCH need its meta type; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(vesk::TypedFigure)

// The one reader of every typed figure: what a text stores in a whole-rupee (INTEGER) and a
// paise (FLOAT) column, or the words of its refusal.
class TestTypedNumber : public QObject
{
    Q_OBJECT

    static ColumnInfo columnOf(ColumnKind kind)
    {
        // Only the kind is set, so the column kind is all that a row can vary about its column.
        ColumnInfo c;
        c.kind = kind;
        return c;
    }

private Q_SLOTS:
    void typedFigures_data()
    {
        QTest::addColumn<QString>("text");
        // The kind travels as a plain int, which needs no meta type declaration; typedFigures()
        // casts it back.
        QTest::addColumn<int>("kind"); // ColumnKind
        QTest::addColumn<vesk::TypedFigure>("figure");
        QTest::addColumn<QString>("shown");   // what the figure stores as; empty when refused
        QTest::addColumn<QString>("refusal"); // part of the words of a refusal
        const int whole = int(ColumnKind::Integer);
        const int paise = int(ColumnKind::Single);
        const TypedFigure rupees = TypedFigure::Rupees;
        const TypedFigure addLess = TypedFigure::AddOrLess;
        // Each row using one of these phrases puts the quoted text before it, so the check also
        // covers that the refusal repeats the text as it was typed.
        const QString exponent = QStringLiteral("a figure is typed in digits, without an exponent");
        const QString blank = QStringLiteral("a blank may only group the digits, as a comma does");
        const QString notNumber = QStringLiteral("it is not a number");
        QTest::newRow("1e3") << "1e3" << paise << rupees << ""
                             << "\"1e3\": " + exponent;
        QTest::newRow("2E5 whole") << "2E5" << whole << rupees << ""
                                   << "\"2E5\": " + exponent;
        QTest::newRow("1e-2") << "1e-2" << paise << rupees << ""
                              << "\"1e-2\": " + exponent;
        QTest::newRow("4 00") << "4 00" << paise << rupees << ""
                              << "\"4 00\": " + blank;
        QTest::newRow("1 2") << "1 2" << whole << TypedFigure::Number << ""
                             << "\"1 2\": " + blank;
        QTest::newRow("12 50 for 12.50") << "12 50" << paise << rupees << ""
                                         << "\"12 50\": " + blank;
        QTest::newRow("blank after the minus") << "- 500" << paise << addLess << ""
                                               << "\"- 500\": " + blank;
        QTest::newRow("blank in the paise") << "12.5 0" << paise << rupees << ""
                                            << "\"12.5 0\": " + blank;
        // Blanks pass where they group the digits: three at the end, as here, and two before that
        // in 1 25 000. The 4 00 above ends in a group of two and is refused.
        QTest::newRow("4 000") << "4 000" << whole << rupees << "4000"
                               << "";
        QTest::newRow("1 25 000") << "1 25 000" << paise << rupees << "125000"
                                  << "";
        QTest::newRow("(500)") << "(500)" << paise << rupees << ""
                               << "\"(500)\": " + notNumber;
        QTest::newRow("rupee sign") << "₹500" << whole << rupees << ""
                                    << "\"₹500\": " + notNumber;
        // The figure type decides on the minus: Rupees refuses -500 in both kinds of column, while
        // AddOrLess takes the same text below.
        QTest::newRow("-500 received") << "-500" << whole << rupees << ""
                                       << "-500: it holds no figure below 0";
        QTest::newRow("-500 value") << "-500" << paise << rupees << ""
                                    << "-500: it holds no figure below 0";
        QTest::newRow("-5 quantity") << "-5" << paise << TypedFigure::Number << ""
                                     << "-5: it holds no figure below 0";
        QTest::newRow("-500 add/less") << "-500" << whole << addLess << "-500"
                                       << "";
        // Minus zero is not below 0, so Rupees takes it, and it is shown without its sign.
        QTest::newRow("-0") << "-0" << whole << rupees << "0"
                            << "";
        QTest::newRow(" 42 ") << " 42 " << whole << rupees << "42"
                              << "";
        QTest::newRow("0012") << "0012" << paise << rupees << "12"
                              << "";
        QTest::newRow("1,25,000") << "1,25,000" << whole << rupees << "125000"
                                  << "";
        // A comma is no decimal point: 2,5 is not read as 2.5, and its refusal differs from that
        // of a misplaced blank.
        QTest::newRow("2,5") << "2,5" << paise << rupees << ""
                             << "\"2,5\": " + notNumber;
        QTest::newRow("paise in whole rupees") << "1000.75" << whole << rupees << ""
                                               << "1000.75: it holds whole rupees, no paise.";
        QTest::newRow("fraction of a count") << "2.5" << whole << TypedFigure::Number << ""
                                             << "2.5: it holds whole numbers, no fraction.";
        // One more than the largest signed 32-bit integer.
        QTest::newRow("beyond whole rupees") << "2147483648" << whole << rupees << ""
                                             << "2147483648: it holds whole rupees up to 2147483647.";
        // One less than the smallest signed 32-bit integer. The refusal names both ends of the
        // range here, since an add/less figure may be negative.
        QTest::newRow("beyond an add/less line") << "-2147483649" << whole << addLess << ""
                                                 << "it holds whole rupees from -2147483648 to 2147483647.";
    }
    void typedFigures()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(vesk::TypedFigure, figure);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        const QString field = QStringLiteral("Received Amount");
        try {
            const TypedNumber typed = typedNumber(text, columnOf(ColumnKind(kind)), field, figure);
            // Reached only when no error was thrown; a row that expects a refusal fails here and
            // prints what the text was taken as.
            QVERIFY2(refusal.isEmpty(), qPrintable(QStringLiteral("taken as ") + typed.shown));
            QCOMPARE(typed.shown, shown);
            // Compared as numbers, so the type in which the figure is stored is not checked.
            QCOMPARE(typed.stored.toDouble(), shown.toDouble());
        } catch (const VeskError& e) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.description()));
            // The opening with the field's name and the row's own words are checked separately, so
            // a row may give just a part of the message, as the add/less limit does.
            QVERIFY2(e.description().startsWith(QStringLiteral("\"Received Amount\" cannot hold ")) &&
                         e.description().contains(refusal),
                     qPrintable(e.description()));
        }
    }
};

QTEST_GUILESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
