/*
 * Tests the formula language from text to result: parseFormula builds a tree and FormulaEvaluator
 * computes it, asking two callbacks for the values of fields and of other formulas. One table
 * pairs formulas with the text of their result, another pairs faulty formulas with the error
 * number and words they must raise. Both tables go up to the nesting limit MaxFormulaDepth, one
 * just within it and the other beyond, and a last test chains formulas of full depth to see that
 * the stack holds.
 */
#include "VeskAsserts.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/reportengine/FormulaEvaluator.h"
#include "platform/reportengine/ReportErrors.h"

#include <limits>
#include <QDate>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

// The tests share no state: evaluate builds its fields and its evaluator anew for each formula.
class TestFormula : public QObject
{
    Q_OBJECT

    static QVariant evaluate(const QString& text)
    {
        // The keys are in lower case because the field callback lowers the name it is asked for,
        // so {A.amount} finds a.amount. A name not listed gives an invalid QVariant, as a.empty
        // does.
        const QHash<QString, QVariant> fields{{"a.amount", 1234.5}, {"a.name", "Ramesh"}, {"a.empty", QVariant()},
                                              {"a.date", QDate(2014, 7, 1)}, {"a.nan", std::numeric_limits<double>::quiet_NaN()}};
        const FormulaEvaluator evaluator([&](const QString& f) { return fields.value(f.toLower()); },
                                         [&](const QString& f) -> QVariant {
                                             // The one formula known here gives 2 * 1234.5 = 2469;
                                             // a reference to another raises, which the "unknown
                                             // formula" row relies on.
                                             if (f == "Double")
                                                 return 2 * fields.value("a.amount").toDouble();
                                             throw VeskError(ReportErrNo::NoSuchItem, "no formula " + f);
                                         });
        return evaluator.evaluate(*parseFormula(text));
    }

private Q_SLOTS:
    void computesValues_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("value");
        // 1234.5 * 2 = 2469, less 9 / 3 = 3, is 2466; read from left to right without precedence
        // it would come out differently.
        QTest::newRow("arithmetic") << "{A.amount} * 2 - 9 / 3" << "2466";
        QTest::newRow("Null reads as 0") << "{A.empty} + 5" << "5";
        QTest::newRow("concatenation") << "'Mr ' & {A.name} & {A.empty}" << "Mr Ramesh";
        QTest::newRow("if then else") << "if {A.amount} > 1000 then 'large' else 'small'" << "large";
        QTest::newRow("round half to even") << "Round({A.amount})" << "1234";
        // 2.5 goes down to 2 and 3.5 up to 4, the even neighbour each time; 1.255 is 125.5
        // hundredths and goes to 126.
        QTest::newRow("halves go to even") << "Round(2.5) & ' ' & Round(3.5) & ' ' & Round(1.255, 2)" << "2 4 1.26";
        // Round, ToText and the money format round a decimal half alike, though 2.675 is a
        // little less than a half in binary.
        QTest::newRow("decimal halves as money rounds them") << "Round(2.675, 2) & ' ' & ToText(2.665, 2)" << "2.68 2.66";
        // Text is read as a number with its commas and outer spaces dropped, and "+" adds because
        // its left side is already a number: 150000 + 12.
        QTest::newRow("number text with grouping commas") << "'1,50,000' * 1 + ' 12 '" << "150012";
        QTest::newRow("ToText") << "ToText({A.amount}, 1)" << "1234.5";
        QTest::newRow("IsNull") << "IsNull({A.empty}) and not IsNull({A.name})" << "true";
        QTest::newRow("dates compare") << "{A.date} >= Date(2014,07,01)" << "true";
        QTest::newRow("another formula") << "{@Double} + 1" << "2470";
        // Dividing by zero gives 0 and raises nothing, so a report with an empty divisor still
        // prints.
        QTest::newRow("division by 0") << "{A.amount} / 0" << "0";
        QTest::newRow("UpperCase, Trim") << "UpperCase(Trim('  ab '))" << "AB";
        QTest::newRow("ToText, most decimals") << "ToText(1.5, 15)" << "1.500000000000000";
        QTest::newRow("ToText, no decimals") << "ToText(2.7, 0)" << "3";
        QTest::newRow("Round to hundreds") << "Round(123456, -2)" << "123500";
        QTest::newRow("last year") << "Date(9999,12,31)" << "9999-12-31";
        QTest::newRow("fraction of a year dropped") << "Date(2014.9,7,1.5)" << "2014-07-01";
        // The value inside the brackets counts as a level of its own, so MaxFormulaDepth - 1
        // brackets around a 7 reach the limit exactly.
        const int n = MaxFormulaDepth - 1; // nested as deep as a formula may be
        QTest::newRow("deepest brackets") << QString(n, u'(') + "7" + QString(n, u')') << "7";
        // The result is -7 because the number of signs is odd; that holds while MaxFormulaDepth is
        // even.
        QTest::newRow("deepest minus signs") << QString(n, u'-') + "7" << "-7";
        // A chain of operators nests too, one level for each "+", so it meets the same limit as
        // brackets; n additions to 1 give n + 1.
        QTest::newRow("longest operator chain") << "1" + QString("+1").repeated(n) << QString::number(n + 1);
    }

    void computesValues()
    {
        QFETCH(QString, formula);
        QFETCH(QString, value);
        QCOMPARE(evaluate(formula).toString(), value);
    }

    void failuresAreErrors_data()
    {
        QTest::addColumn<QString>("formula");
        // A value streamed into a row must have exactly the column's type, hence the int casts on
        // the error numbers below.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("saying"); // what the description must hold
        const int invalid = ReportErrNo::InvalidArgument;
        QTest::newRow("unknown function") << "Total({A.amount})" << invalid << "Unknown function Total";
        QTest::newRow("summary outside a report") << "Sum({A.amount})" << invalid << "Sum is a summary";
        QTest::newRow("text as a number") << "{A.name} * 2" << int(ErrNo::TypeMismatch) << "\"Ramesh\" is not a number";
        QTest::newRow("text after a number") << "'12abc' * 2" << int(ErrNo::TypeMismatch) << "\"12abc\" is not a number";
        QTest::newRow("unknown formula") << "{@Missing}" << int(ReportErrNo::NoSuchItem) << "no formula Missing";
        QTest::newRow("missing else") << "if 1 = 1 then 2" << invalid << "\"else\" expected";

        // Out-of-range numbers were turned into int unchecked, and many decimals took seconds.
        QTest::newRow("huge year") << "Date(10000000000,1,1)" << invalid << "the year 10000000000 is outside 1 to 9999";
        QTest::newRow("year 0") << "Date(0,1,1)" << invalid << "the year 0 is outside";
        QTest::newRow("month 13") << "Date(2014,13,1)" << invalid << "the month 13 is outside 1 to 12";
        QTest::newRow("negative day") << "Date(2014,1,-3)" << invalid << "the day -3 is outside 1 to 31";
        // NaN compares false with both bounds, so a check that asks whether the day is too small
        // or too large would let it pass.
        QTest::newRow("day not a number") << "Date(2014,1,{A.nan})" << invalid << "the day nan is outside";
        QTest::newRow("huge decimals") << "ToText(1.5, 10000000000)" << invalid
                                       << "the decimals 10000000000 is outside 0 to 15";
        QTest::newRow("slow decimals") << "ToText(1.5, 100000000)" << invalid << "the decimals 100000000 is outside";
        QTest::newRow("negative decimals") << "ToText(1.5, -1)" << invalid << "the decimals -1 is outside";
        QTest::newRow("Round digits") << "Round(1.5, 400)" << invalid << "the digits 400 is outside -15 to 15";

        // Each of these overflowed the stack in reading, computing or freeing the formula.
        const QString tooDeep = QString("nested more than %1 levels deep").arg(MaxFormulaDepth);
        // Far more levels than the limit; the refusal has to come while the formula is read,
        // before a tree of that depth exists to be computed or freed.
        const int n = 6000;
        QTest::newRow("6000 brackets") << QString(n, u'(') + "1" + QString(n, u')') << invalid << tooDeep;
        QTest::newRow("6000 minus signs") << QString(n, u'-') + "1" << invalid << tooDeep;
        QTest::newRow("6000 nots") << QString("not ").repeated(n) + "true" << invalid << tooDeep;
        QTest::newRow("6000 function calls") << QString("Trim(").repeated(n) + "'a'" + QString(n, u')') << invalid
                                             << tooDeep;
        QTest::newRow("6000 ifs in else") << QString("if false then 1 else ").repeated(n) + "2" << invalid << tooDeep;
        QTest::newRow("6000 operators") << "1" + QString(" + 1").repeated(n) << invalid << tooDeep;
        QTest::newRow("6000 ands") << "true" + QString(" and true").repeated(n) << invalid << tooDeep;
        // MaxFormulaDepth brackets and the 1 inside them make one level more than the limit, the
        // counterpart of the "deepest brackets" row.
        QTest::newRow("one level too deep") << QString(MaxFormulaDepth, u'(') + "1" + QString(MaxFormulaDepth, u')')
                                            << invalid << tooDeep;
    }

    void failuresAreErrors()
    {
        QFETCH(QString, formula);
        QFETCH(int, number);
        QFETCH(QString, saying);
        QVERIFY_VESK_ERROR_SAYING(evaluate(formula), number, saying);
    }

    // A report computes a formula inside the formulas that refer to it, at most 20 deep:
    // twenty formulas nested to the limit still fit the stack.
    void chainOfDeepFormulasComputes()
    {
        const int terms = MaxFormulaDepth - 1;
        const FormulaTree deep = parseFormula("{@Next}" + QString(" + 1").repeated(terms));
        // The field is one level and each "+ 1" adds another, so the tree stands exactly at the
        // limit.
        QCOMPARE(deep->height, MaxFormulaDepth);
        int level = 0;
        // Declared before the evaluator, whose callback refers to it, and filled in afterwards,
        // because its body needs the evaluator in turn.
        std::function<QVariant(const QString&)> next;
        const FormulaEvaluator evaluator([](const QString&) { return QVariant(); },
                                         [&](const QString&) -> QVariant { return next(QString()); });
        next = [&](const QString&) -> QVariant {
            // Calls 1 to 20 compute the formula and call 21 ends the chain with 0, so the total is
            // 20 times the number of terms.
            if (++level > 20)
                return 0;
            return evaluator.evaluate(*deep);
        };
        QCOMPARE(next(QString()).toLongLong(), 20LL * terms);
    }
};

// Nothing here needs fonts or windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
