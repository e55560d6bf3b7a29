/*
 * Turns a field's value into the text to print, trying the cases in a fixed order: null, RTF,
 * dates, numbers, then the plain forms. A value that does not suit its format is not an error: it
 * falls back to its own text. The plain date form shares its writer with the "date:" format.
 */
#include "platform/reportengine/FieldValueFormat.h"

#include "platform/core/NumberText.h"
#include "platform/reportengine/FormulaValues.h"
#include "platform/richtext/RtfReader.h"

#include <QDate>
#include <optional>

namespace vesk::report {

namespace {

const QString DayMonthYear = QStringLiteral("dd/MM/yyyy");

// A date as Qt writes it in that format, the common one made directly.
QString dateText(const QDate& date, QStringView format)
{
    // The direct way below writes exactly four digits of year, so other years are left to Qt. So
    // is an invalid date, whose year is 0.
    if (format != DayMonthYear || date.year() < 1000 || date.year() > 9999)
        return date.toString(format);
    const int parts[3] = {date.day(), date.month(), date.year()};
    // Filled with slashes first, so the places at 2 and 5 need no writing. For 5 March 2024 the
    // loop puts 05 at 0 and 03 at 3.
    QString text(10, u'/');
    QChar* at = text.data();
    for (int i = 0; i < 2; ++i) {
        at[3 * i] = QChar(u'0' + parts[i] / 10);
        at[3 * i + 1] = QChar(u'0' + parts[i] % 10);
    }
    // The year is written from its last digit backwards: 2024 puts 4 at place 9, then 2, 0 and 2
    // down to place 6.
    for (int i = 0, year = parts[2]; i < 4; ++i, year /= 10)
        at[9 - i] = QChar(u'0' + year % 10);
    return text;
}

} // namespace

QString formatFieldValue(const QVariant& value, const QString& format)
{
    if (value.isNull())
        return QString();
    // A field that is not rich prints the text of RTF, never its control words.
    if (value.typeId() == QMetaType::QString && RtfReader::looksLikeRtf(value.toString()))
        return formatFieldValue(plainTextValue(value), format);
    if (format.startsWith(QLatin1String("date:"))) {
        // Only the first ten characters are read, so "2024-03-05T10:30:00" gives its date and the
        // time is ignored.
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                              : QDate::fromString(value.toString().left(10), Qt::ISODate);
        return date.isValid() ? dateText(date, QStringView(format).mid(5)) : value.toString();
    }
    const bool fixed = format.startsWith(QLatin1String("fixed:"));
    if (fixed || format == QLatin1String("money")) {
        bool ok = false;
        double number = 0;
        // Text is read by numberOfText rather than by QVariant's own conversion. When it holds no
        // number, `ok` stays false and the text prints as it is.
        if (value.typeId() == QMetaType::QString) {
            const std::optional<double> read = numberOfText(value.toString());
            ok = read.has_value();
            number = read.value_or(0);
        } else {
            number = value.toDouble(&ok);
        }
        if (ok && fixed) {
            // A count of decimals that cannot be read becomes 0, as toInt gives 0 on failure.
            const int decimals = QStringView(format).mid(6).toInt();
            return QString::number(roundHalfEven(number, decimals), 'f', decimals);
        }
        if (ok)
            return formatMask(number, QStringLiteral("#00.00"));
    }
    if (value.typeId() == QMetaType::QDate)
        return dateText(value.toDate(), DayMonthYear);
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 prints 0.3, not
    // 0.30000000000000004.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

} // namespace vesk::report
