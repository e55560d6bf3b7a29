/*
 * Computes a formula tree by walking it recursively from the root. evaluate answers literals
 * itself, reads fields and other formulas through the look-ups, and passes operators to binary and
 * functions to call, both of which come back to evaluate for their children. Operands are
 * converted by the helpers of FormulaValues, so the rules for null, text and dates live there. The
 * evaluator holds nothing but the look-ups and every method is const, so one evaluator can compute
 * many trees.
 */
#include "platform/reportengine/FormulaEvaluator.h"

#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/FormulaArgument.h"
#include "platform/reportengine/FormulaValues.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/SummaryFunction.h"

#include <QDate>
#include <QVarLengthArray>
#include <cmath>

namespace vesk::report {


FormulaEvaluator::FormulaEvaluator(Lookup field, Lookup formula, SummaryLookup summary)
    : m_field(std::move(field))
    , m_formula(std::move(formula))
    , m_summary(std::move(summary))
{
}

QVariant FormulaEvaluator::evaluate(const FormulaNode& n) const
{
    switch (n.kind) {
    case FormulaNode::Kind::Literal:
        return n.value;
    case FormulaNode::Kind::Field:
        return m_field(n.name);
    case FormulaNode::Kind::FormulaRef:
        return m_formula(n.name);
    case FormulaNode::Kind::Unary: {
        const QVariant v = evaluate(*n.children[0]);
        if (n.name == QLatin1String("not"))
            return !boolValue(v);
        // The other unary operator is the minus sign. Minus null is -0.0, which numberResult turns
        // into the integer 0.
        return numberResult(-numberValue(v));
    }
    case FormulaNode::Kind::Binary:
        return binary(n);
    case FormulaNode::Kind::Call:
        return call(n);
    case FormulaNode::Kind::If:
        // Only the chosen branch is computed, so a type clash in the other one raises nothing.
        return boolValue(evaluate(*n.children[0])) ? evaluate(*n.children[1]) : evaluate(*n.children[2]);
    }
    return {};
}

QVariant FormulaEvaluator::binary(const FormulaNode& n) const
{
    const QString& op = n.name;
    // "and" and "or" stop at the left side when it settles the result; the right side is then not
    // computed and cannot raise an error. That is why they come before both operands are read.
    if (op == QLatin1String("and"))
        return boolValue(evaluate(*n.children[0])) && boolValue(evaluate(*n.children[1]));
    if (op == QLatin1String("or"))
        return boolValue(evaluate(*n.children[0])) || boolValue(evaluate(*n.children[1]));
    const QVariant a = evaluate(*n.children[0]);
    const QVariant b = evaluate(*n.children[1]);
    if (op == QLatin1String("&"))
        return QString(plainTextValue(a) + plainTextValue(b));
    // "+" joins only when neither side is a number or null and at least one is text: '1' + '2'
    // gives "12", but '1' + 2 goes on to the addition below and gives 3. Null + 'a' also goes on,
    // and raises 13 because 'a' is not a number.
    if (op == QLatin1String("+") && !isNumberValue(a) && !isNumberValue(b) && !a.isNull() && !b.isNull()
        && (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString))
        return QString(plainTextValue(a) + plainTextValue(b));
    if (op == QLatin1String("+"))
        return numberResult(numberValue(a) + numberValue(b));
    if (op == QLatin1String("-"))
        return numberResult(numberValue(a) - numberValue(b));
    if (op == QLatin1String("*"))
        return numberResult(numberValue(a) * numberValue(b));
    if (op == QLatin1String("/")) {
        const double d = numberValue(b);
        // Dividing by zero, or by null, which reads as 0, gives 0 instead of an error.
        return d == 0 ? QVariant(0) : numberResult(numberValue(a) / d);
    }
    const int c = compareValues(a, b);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

QVariant FormulaEvaluator::call(const FormulaNode& n) const
{
    // Summaries are handled before any argument is computed: the look-up gets the node itself,
    // with its argument trees, and not the values for the current record.
    if (isSummaryFunction(n.name)) {
        if (!m_summary)
            throw VeskError(ReportErrNo::InvalidArgument,
                            QStringLiteral("%1 is a summary over the records of a report").arg(n.name));
        return m_summary(n);
    }
    QVarLengthArray<QVariant, 4> args;
    for (const auto& child : n.children)
        args.push_back(evaluate(*child));
    // Matches the name in any case, then checks the number of arguments. A known name with a wrong
    // count raises its own error here instead of reaching the unknown function error at the end.
    const auto is = [&](const char* name, int minArgs, int maxArgs) {
        if (n.name.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
            return false;
        if (args.size() < minArgs || args.size() > maxArgs)
            throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Wrong number of arguments to %1").arg(n.name));
        return true;
    };
    if (is("Date", 3, 3)) {
        const DateParts d = dateParts(numberValue(args[0]), numberValue(args[1]), numberValue(args[2]));
        return QDate(d.year, d.month, d.day);
    }
    if (is("ToText", 1, 2)) {
        // Without a second argument only a double gets two decimals: 2.5 gives "2.50". Whole
        // results are integers after numberResult, so ToText(2.5 * 2) gives "5".
        if (args.size() == 2 || args[0].typeId() == QMetaType::Double) {
            const int decimals = args.size() == 2 ? wholeArgument(n.name, "decimals", numberValue(args[1]), 0, MaxDecimals) : 2;
            return QString::number(roundHalfEven(numberValue(args[0]), decimals), 'f', decimals);
        }
        return textValue(args[0]);
    }
    if (is("Round", 1, 2)) {
        const int digits = args.size() == 2 ? wholeArgument(n.name, "digits", numberValue(args[1]), -MaxDecimals, MaxDecimals) : 0;
        return numberResult(roundHalfEven(numberValue(args[0]), digits));
    }
    if (is("Trim", 1, 1))
        return plainTextValue(args[0]).trimmed();
    if (is("UpperCase", 1, 1))
        return plainTextValue(args[0]).toUpper();
    if (is("LowerCase", 1, 1))
        return plainTextValue(args[0]).toLower();
    // The code becomes one UTF-16 unit, hence the upper limit of 0xFFFF; 0 is refused.
    if (is("Chr", 1, 1))
        return QString(QChar(char16_t(wholeArgument(n.name, "code", numberValue(args[0]), 1, 0xFFFF))));
    if (is("IsNull", 1, 1))
        return args[0].isNull();
    if (is("Length", 1, 1))
        return qlonglong(plainTextValue(args[0]).size());
    throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Unknown function %1 in formula").arg(n.name));
}

} // namespace vesk::report
