#include "platform/core/NumberText.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace vesk {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Whether the commas of a whole number's digits group them: the last group of three, the
// others of three ("1,250,000") or, as in lakhs and crores, of two after one or two
// ("1,25,000"). groups holds each group's count of digits, left to right.
bool groupsDigits(const QVarLengthArray<int, 8>& groups)
{
    if (groups.size() < 2 || groups.back() != 3 || groups.front() < 1 || groups.front() > 3)
        return false;
    const int middle = groups.size() > 2 ? groups.at(1) : 3;
    if (middle != 2 && middle != 3)
        return false;
    for (qsizetype g = 1; g + 1 < groups.size(); ++g)
        if (groups.at(g) != middle)
            return false;
    return middle == 3 || groups.front() <= 2;
}

// Reads the leading number; returns the count of characters used (0 when none). The
// number's characters are gathered as ASCII and read by one correctly rounded parse; a
// number beyond double's range reads as 0 and sets beyondRange when asked for; a comma
// that groups no digits sets badComma when asked for.
qsizetype readLeadingNumber(const QString& text, double& value, bool* beyondRange = nullptr, bool* badComma = nullptr)
{
    QVarLengthArray<char, 64> digits;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto isAsciiDigit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    auto skipBlanks = [&] {
        while (i < n && isBlank(text.at(i)))
            ++i;
    };
    skipBlanks();
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        if (text.at(i) == u'-')
            digits.append('-');
        ++i;
    }
    bool anyDigit = false;
    qsizetype used = 0;
    QVarLengthArray<int, 8> groups{0};
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            digits.append(char(c.unicode()));
            anyDigit = true;
            used = i + 1;
            ++groups.back();
        } else if (c == u',' && anyDigit) {
            groups.append(0);
        } else if (!isBlank(c)) {
            break;
        }
    }
    if (badComma && groups.size() > 1) {
        // A comma after the last digit is not the number's.
        while (groups.size() > 1 && groups.back() == 0)
            groups.pop_back();
        *badComma = groups.size() > 1 && !groupsDigits(groups);
    }
    if (i < n && text.at(i) == u'.') {
        qsizetype j = i + 1;
        QVarLengthArray<char, 32> fraction;
        for (; j < n; ++j) {
            const QChar c = text.at(j);
            if (isAsciiDigit(c))
                fraction.append(char(c.unicode()));
            else if (!isBlank(c))
                break;
        }
        if (!fraction.isEmpty() || anyDigit) {
            digits.append('.');
            digits.append(fraction.constData(), fraction.size());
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
        QVarLengthArray<char, 8> exponent;
        exponent.append('e');
        if (j < n && (text.at(j) == u'-' || text.at(j) == u'+'))
            exponent.append(char(text.at(j++).unicode()));
        bool expDigit = false;
        while (j < n && isAsciiDigit(text.at(j))) {
            exponent.append(char(text.at(j++).unicode()));
            expDigit = true;
        }
        if (expDigit) {
            digits.append(exponent.constData(), exponent.size());
            used = j;
        }
    }
    // A value beyond double's range reads as 0, as a failed conversion does.
    const char* first = digits.constData();
    const char* last = first + digits.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        if (beyondRange)
            *beyondRange = error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(value));
        value = 0;
    }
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
    bool badComma = false;
    const qsizetype used = readLeadingNumber(text, value, nullptr, &badComma);
    if (used == 0 || badComma)
        return std::nullopt;
    for (qsizetype i = used; i < text.size(); ++i)
        if (!isBlank(text.at(i)))
            return std::nullopt;
    return value;
}

TextNumber readNumberText(const QString& text)
{
    double value = 0;
    bool beyond = false;
    bool badComma = false;
    const qsizetype used = readLeadingNumber(text, value, &beyond, &badComma);
    if (used == 0 || badComma)
        return {};
    for (qsizetype i = used; i < text.size(); ++i)
        if (!isBlank(text.at(i)))
            return {};
    if (beyond)
        return {TextNumber::BeyondRange, 0};
    return {TextNumber::Number, value + 0.0};
}

TextNumber readTypedNumber(const QString& text)
{
    const QString typed = text.trimmed();
    // A blank between two digits of the whole part groups them as a comma; any other is stray.
    QString grouped = typed;
    bool blanks = false;
    bool inFraction = false;
    const auto isDigit = [&](qsizetype i) {
        return i >= 0 && i < typed.size() && typed.at(i).unicode() >= u'0' && typed.at(i).unicode() <= u'9';
    };
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c == u'.')
            inFraction = true;
        if (!isBlank(c))
            continue;
        blanks = true;
        if (inFraction || !isDigit(i - 1) || !isDigit(i + 1))
            return readNumberText(typed).kind == TextNumber::None ? TextNumber{}
                                                                  : TextNumber{TextNumber::StrayBlank, 0};
        grouped[i] = u',';
    }
    const TextNumber read = readNumberText(grouped);
    if (read.kind == TextNumber::None)
        return blanks && readNumberText(typed).kind != TextNumber::None
                   ? TextNumber{TextNumber::StrayBlank, 0}
                   : read;
    // The only letters the reader takes are an exponent's.
    for (const QChar c : grouped)
        if (c.isLetter())
            return {TextNumber::Exponent, 0};
    return read;
}

std::optional<qint64> wholeInRange(double value, qint64 low, qint64 high)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    // Compared as doubles first: 2^63 itself is past qint64, every double below it converts.
    if (r < double(low) || r > double(high) || r >= 9223372036854775808.0)
        return std::nullopt;
    const qint64 whole = qint64(r);
    if (whole < low || whole > high)
        return std::nullopt;
    return whole;
}

qint32 wholeOfText(const QString& text)
{
    const double value = leadingNumber(text);
    const std::optional<qint64> whole = wholeInRange(value, std::numeric_limits<qint32>::min(),
                                                     std::numeric_limits<qint32>::max());
    if (!whole)
        throw VeskError(ErrNo::Overflow,
                        QStringLiteral("Overflow: %1 is not a whole number from -2147483648 to 2147483647.")
                            .arg(text.trimmed()));
    return qint32(*whole);
}

qint64 keyOfText(const QString& text)
{
    const std::optional<qint64> whole =
        wholeInRange(leadingNumber(text), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    if (!whole)
        throw VeskError(ErrNo::Overflow, QStringLiteral("Overflow: %1 is not a key.").arg(text.trimmed()));
    return *whole;
}

bool isNumberText(const QString& text)
{
    return numberOfText(text).has_value();
}

double roundHalfEven(double value, int decimals)
{
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scale = decimals >= 0 && decimals < int(std::size(Powers)) ? Powers[decimals] : std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    // Decimal halves that binary cannot hold exactly (2.675 * 100) count as halves. The
    // tolerance is a few units in the last place of a double, so large amounts keep their
    // cents.
    const double tolerance = 1e-13 * std::max(1.0, std::fabs(scaled));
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

QString qtText(double value, int digits)
{
    QString text = QString::number(value, 'g', digits);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0)
        text[e] = u'E';
    return text;
}

// The text of QString::number(value, 'g', digits) with "E", made without its locale
// machinery. A whole number that fits is its digits; otherwise std::to_chars rounds as Qt
// does, correctly, except on an exact half, which Qt rounds away from zero: a value whose
// next digit could be that half is left to Qt.
QString plainText(double value, int digits)
{
    if (value == 0)
        return QStringLiteral("0");
    // 10 to the power of the digits a value is shown with (7 or 15).
    static constexpr double Limits[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double limit = digits >= 0 && digits < int(std::size(Limits)) ? Limits[digits] : std::pow(10.0, digits);
    if (std::fabs(value) < limit && value == std::trunc(value))
        return QString::number(qint64(value));
    if (!std::isfinite(value))
        return qtText(value, digits);
    char buffer[40];
    const auto next = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits);
    const char* mantissaEnd = std::find(buffer, next.ptr, 'e');
    if (next.ec != std::errc() || mantissaEnd == buffer || mantissaEnd[-1] == '5')
        return qtText(value, digits);
    const auto shown = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (shown.ec != std::errc())
        return qtText(value, digits);
    std::replace(buffer, shown.ptr, 'e', 'E');
    return QString::fromLatin1(buffer, qsizetype(shown.ptr - buffer));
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
