/*
 * Holds the conversions the evaluator relies on when it mixes numbers, texts, dates and nulls.
 * Each function looks at the type a QVariant holds and then falls back to its text. numberResult
 * goes the other way and picks the type in which a computed number is stored, which later decides
 * how textValue writes it.
 */
#include "platform/reportengine/FormulaValues.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/richtext/Rtf.h"
#include "platform/richtext/RtfReader.h"

#include <QDate>
#include <cmath>

namespace vesk::report {

namespace {

QDate dateOf(const QVariant& v)
{
    // Only the first ten characters of a text count, so "2014-07-01 10:30" reads as 1 July 2014. A
    // text that is no ISO date gives an invalid QDate.
    return v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

bool isNumberValue(const QVariant& v)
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

double numberValue(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (isNumberValue(v))
        return v.toDouble();
    const std::optional<double> d = numberOfText(v.toString());
    if (!d)
        throw VeskError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number").arg(v.toString()));
    return *d;
}

QString textValue(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

QString plainTextValue(const QVariant& v)
{
    QString text = textValue(v);
    if (!RtfReader::looksLikeRtf(text))
        return text;
    text = rtfToPlainText(text);
    qsizetype end = text.size();
    // Trailing white space is cut only from converted RTF; a plain text has already been returned
    // unchanged.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

bool boolValue(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (isNumberValue(v))
        return v.toDouble() != 0;
    const QString t = v.toString().trimmed();
    // A text is true when it says "true" in any case or reads as a number other than 0; 'yes' is
    // false.
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || numberOfText(t).value_or(0) != 0;
}

int compareValues(const QVariant& a, const QVariant& b)
{
    // One number is enough to compare by value: '10' is greater than 9, though as text it would
    // sort first. A text that is no number then raises 13.
    if (isNumberValue(a) || isNumberValue(b)) {
        const double x = numberValue(a), y = numberValue(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) {
        const QDate x = dateOf(a), y = dateOf(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return textValue(a).compare(textValue(b));
}

bool sameGroupValue(const QVariant& a, const QVariant& b)
{
    // Null and an empty text both convert to an empty string, so the null test is what keeps them
    // in separate groups.
    return a.isNull() == b.isNull() && a.toString() == b.toString();
}

QVariant numberResult(double d)
{
    // Below 9e15 a double still holds each whole number exactly, so the cast loses nothing. NaN
    // and infinities fail the first test and stay doubles.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9e15)
        return qlonglong(d);
    return d;
}

} // namespace vesk::report
