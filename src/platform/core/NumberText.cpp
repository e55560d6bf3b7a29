#include "platform/core/NumberText.h"

#include <cmath>

namespace vesk {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Reads the leading number; returns the count of characters used (0 when none).
qsizetype readLeadingNumber(const QString& text, double& value)
{
    QString digits;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text.at(i)))
            ++i;
    };
    skipBlanks();
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        if (text.at(i) == u'-')
            digits += u'-';
        ++i;
    }
    bool anyDigit = false;
    qsizetype used = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            anyDigit = true;
            used = i + 1;
        } else if (isBlank(c) || (c == u',' && anyDigit)) {
            continue;
        } else {
            break;
        }
    }
    if (i < n && text.at(i) == u'.') {
        qsizetype j = i + 1;
        QString fraction;
        for (; j < n; ++j) {
            const QChar c = text.at(j);
            if (c.isDigit() && c.unicode() < 128)
                fraction += c;
            else if (!isBlank(c))
                break;
        }
        if (!fraction.isEmpty() || anyDigit) {
            digits += u'.' + fraction;
            anyDigit = anyDigit || !fraction.isEmpty();
            used = j;
            i = j;
        }
    }
    if (!anyDigit) {
        value = 0;
        return 0;
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E' || text.at(i) == u'd' || text.at(i) == u'D')) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (text.at(j) == u'-' || text.at(j) == u'+'))
            exponent += text.at(j++);
        bool expDigit = false;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128) {
            exponent += text.at(j++);
            expDigit = true;
        }
        if (expDigit) {
            digits += exponent;
            used = j;
        }
    }
    bool ok = false;
    value = digits.toDouble(&ok);
    if (!ok)
        value = 0;
    return used;
}

} // namespace

double leadingNumber(const QString& text)
{
    double value = 0;
    readLeadingNumber(text, value);
    return value;
}

std::optional<double> numberOfText(const QString& text)
{
    double value = 0;
    const qsizetype used = readLeadingNumber(text, value);
    if (used == 0)
        return std::nullopt;
    for (qsizetype i = used; i < text.size(); ++i)
        if (!isBlank(text.at(i)))
            return std::nullopt;
    return value;
}

bool isNumberText(const QString& text)
{
    return numberOfText(text).has_value();
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    // Decimal halves that binary cannot hold exactly (2.675 * 100) count as halves.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double rounded;
    if (std::fabs(fraction - 0.5) <= tolerance)
        rounded = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    else
        rounded = std::round(scaled);
    return rounded / scale;
}

QString formatMask(double value, const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    const bool grouping = intMask.contains(u',');
    const int minInt = int(intMask.count(u'0'));
    int fracDigits = 0;
    int minFrac = 0;
    for (QChar c : fracMask) {
        if (c == u'0' || c == u'#') {
            ++fracDigits;
            if (c == u'0')
                minFrac = fracDigits;
        }
    }

    const double rounded = roundHalfEven(std::fabs(value), fracDigits);
    QString plain = QString::number(rounded, 'f', fracDigits);
    QString intPart = plain;
    QString fracPart;
    if (const qsizetype p = plain.indexOf(u'.'); p >= 0) {
        intPart = plain.left(p);
        fracPart = plain.mid(p + 1);
    }
    while (fracPart.size() > minFrac && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart == QLatin1String("0"))
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    if (grouping) {
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, u',');
    }
    QString result = intPart;
    if (point >= 0)
        result += u'.' + fracPart;
    const bool isZero = rounded == 0;
    if (value < 0 && !isZero)
        result.prepend(u'-');
    return result;
}

namespace {

QString plainText(double value, int digits)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', digits);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0)
        text[e] = u'E';
    return text;
}

} // namespace

QString singleText(float value)
{
    return plainText(double(value), 7);
}

QString doubleText(double value)
{
    return plainText(value, 15);
}

} // namespace vesk
