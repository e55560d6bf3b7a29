#include "platform/reportengine/FormulaEvaluator.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/FormulaArgument.h"
#include "platform/reportengine/ReportErrors.h"

#include <QDate>
#include <cmath>

namespace vesk::report {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

double toNumber(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (isNumber(v))
        return v.toDouble();
    const std::optional<double> d = numberOfText(v.toString());
    if (!d)
        throw VeskError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number").arg(v.toString()));
    return *d;
}

QString toText(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

bool toBool(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (isNumber(v))
        return v.toDouble() != 0;
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || numberOfText(t).value_or(0) != 0;
}

int compare(const QVariant& a, const QVariant& b)
{
    if (isNumber(a) || isNumber(b)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) {
        const QDate x = a.typeId() == QMetaType::QDate ? a.toDate() : QDate::fromString(a.toString().left(10), Qt::ISODate);
        const QDate y = b.typeId() == QMetaType::QDate ? b.toDate() : QDate::fromString(b.toString().left(10), Qt::ISODate);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return toText(a).compare(toText(b));
}

QVariant numberResult(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9e15)
        return qlonglong(d);
    return d;
}

} // namespace

FormulaEvaluator::FormulaEvaluator(Lookup field, Lookup formula)
    : m_field(std::move(field))
    , m_formula(std::move(formula))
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
            return !toBool(v);
        return numberResult(-toNumber(v));
    }
    case FormulaNode::Kind::Binary:
        return binary(n);
    case FormulaNode::Kind::Call:
        return call(n);
    case FormulaNode::Kind::If:
        return toBool(evaluate(*n.children[0])) ? evaluate(*n.children[1]) : evaluate(*n.children[2]);
    }
    return {};
}

QVariant FormulaEvaluator::binary(const FormulaNode& n) const
{
    const QString& op = n.name;
    if (op == QLatin1String("and"))
        return toBool(evaluate(*n.children[0])) && toBool(evaluate(*n.children[1]));
    if (op == QLatin1String("or"))
        return toBool(evaluate(*n.children[0])) || toBool(evaluate(*n.children[1]));
    const QVariant a = evaluate(*n.children[0]);
    const QVariant b = evaluate(*n.children[1]);
    if (op == QLatin1String("&"))
        return QString(toText(a) + toText(b));
    if (op == QLatin1String("+") && !isNumber(a) && !isNumber(b) && !a.isNull() && !b.isNull()
        && (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString))
        return QString(toText(a) + toText(b));
    if (op == QLatin1String("+"))
        return numberResult(toNumber(a) + toNumber(b));
    if (op == QLatin1String("-"))
        return numberResult(toNumber(a) - toNumber(b));
    if (op == QLatin1String("*"))
        return numberResult(toNumber(a) * toNumber(b));
    if (op == QLatin1String("/")) {
        const double d = toNumber(b);
        return d == 0 ? QVariant(0) : numberResult(toNumber(a) / d);
    }
    const int c = compare(a, b);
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
    QVariantList args;
    for (const auto& child : n.children)
        args << evaluate(*child);
    const auto is = [&](const char* name, int minArgs, int maxArgs) {
        if (n.name.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
            return false;
        if (args.size() < minArgs || args.size() > maxArgs)
            throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Wrong number of arguments to %1").arg(n.name));
        return true;
    };
    if (is("Date", 3, 3)) {
        const DateParts d = dateParts(toNumber(args[0]), toNumber(args[1]), toNumber(args[2]));
        return QDate(d.year, d.month, d.day);
    }
    if (is("ToText", 1, 2)) {
        if (args.size() == 2 || args[0].typeId() == QMetaType::Double) {
            const int decimals = args.size() == 2 ? wholeArgument(n.name, "decimals", toNumber(args[1]), 0, MaxDecimals) : 2;
            return QString::number(roundHalfEven(toNumber(args[0]), decimals), 'f', decimals);
        }
        return toText(args[0]);
    }
    if (is("Round", 1, 2)) {
        const int digits = args.size() == 2 ? wholeArgument(n.name, "digits", toNumber(args[1]), -MaxDecimals, MaxDecimals) : 0;
        return numberResult(roundHalfEven(toNumber(args[0]), digits));
    }
    if (is("Trim", 1, 1))
        return toText(args[0]).trimmed();
    if (is("UpperCase", 1, 1))
        return toText(args[0]).toUpper();
    if (is("LowerCase", 1, 1))
        return toText(args[0]).toLower();
    if (is("IsNull", 1, 1))
        return args[0].isNull();
    if (is("Length", 1, 1))
        return qlonglong(toText(args[0]).size());
    throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Unknown function %1 in formula").arg(n.name));
}

} // namespace vesk::report
