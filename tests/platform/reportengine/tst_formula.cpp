#include "VeskAsserts.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/reportengine/FormulaEvaluator.h"
#include "platform/reportengine/ReportErrors.h"

#include <QDate>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

class TestFormula : public QObject
{
    Q_OBJECT

    static QVariant evaluate(const QString& text)
    {
        const QHash<QString, QVariant> fields{{"a.amount", 1234.5}, {"a.name", "Ramesh"}, {"a.empty", QVariant()},
                                              {"a.date", QDate(2014, 7, 1)}};
        const FormulaEvaluator evaluator([&](const QString& f) { return fields.value(f.toLower()); },
                                         [&](const QString& f) -> QVariant {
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
        QTest::newRow("arithmetic") << "{A.amount} * 2 - 9 / 3" << "2466";
        QTest::newRow("Null reads as 0") << "{A.empty} + 5" << "5";
        QTest::newRow("concatenation") << "'Mr ' & {A.name} & {A.empty}" << "Mr Ramesh";
        QTest::newRow("if then else") << "if {A.amount} > 1000 then 'large' else 'small'" << "large";
        QTest::newRow("round half to even") << "Round({A.amount})" << "1234";
        QTest::newRow("halves go to even") << "Round(2.5) & ' ' & Round(3.5) & ' ' & Round(1.255, 2)" << "2 4 1.25";
        QTest::newRow("ToText") << "ToText({A.amount}, 1)" << "1234.5";
        QTest::newRow("IsNull") << "IsNull({A.empty}) and not IsNull({A.name})" << "true";
        QTest::newRow("dates compare") << "{A.date} >= Date(2014,07,01)" << "true";
        QTest::newRow("another formula") << "{@Double} + 1" << "2470";
        QTest::newRow("division by 0") << "{A.amount} / 0" << "0";
        QTest::newRow("UpperCase, Trim") << "UpperCase(Trim('  ab '))" << "AB";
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
        QTest::addColumn<int>("number");
        QTest::newRow("unknown function") << "Sum({A.amount})" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("text as a number") << "{A.name} * 2" << int(ErrNo::TypeMismatch);
        QTest::newRow("unknown formula") << "{@Missing}" << int(ReportErrNo::NoSuchItem);
        QTest::newRow("missing else") << "if 1 = 1 then 2" << int(ReportErrNo::InvalidArgument);
    }

    void failuresAreErrors()
    {
        QFETCH(QString, formula);
        QFETCH(int, number);
        QVERIFY_VESK_ERROR(evaluate(formula), number);
    }
};

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
