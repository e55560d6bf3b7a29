/*
 * Turns dates, numbers and Yes/No values into the forms the database stores and back. The readers
 * take a null first, then a value already typed as a date or date-time, and treat the rest as
 * text. Text is read from its digits at fixed positions, with Qt's format parser as the fallback.
 * What cannot be read comes back as an invalid date, nothing or false, not as an error.
 */
#include "platform/db/DbValue.h"

#include "platform/core/DateDigits.h"
#include "platform/core/NumberText.h"

#include <limits>

namespace vesk {

QString storedDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString storedDateTime(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

QDate isoDateOf(const QString& text)
{
    // Only the first ten characters count, so "2024-03-05 10:20:30" gives 5 March 2024.
    const QStringView day = QStringView(text).left(10);
    if (const std::optional<QDate> date = DateDigits::isoDate(day); date && date->isValid())
        return *date;
    // Only a text with the format's dashes can read as one.
    return day.contains(u'-') ? QDate::fromString(day.toString(), QStringLiteral("yyyy-MM-dd")) : QDate();
}

// A stored "yyyy-MM-dd HH:mm:ss" read from its digits (either may be no such day or time);
// nothing for a text of another shape.
std::optional<StoredMoment> digitsMoment(const QString& text)
{
    const QStringView moment = QStringView(text).left(19);
    if (moment.size() != 19 || moment[10] != u' ')
        return std::nullopt;
    // Characters 0 to 9 are the day and 11 to 18 the time; the blank at 10 was checked above.
    const std::optional<QDate> day = DateDigits::isoDate(moment.left(10));
    const std::optional<QTime> time = DateDigits::hoursMinutesSeconds(moment.mid(11));
    if (!day || !time)
        return std::nullopt;
    return StoredMoment{*day, *time};
}

// The time of a stored "yyyy-MM-dd HH:mm:ss"; an invalid time when it has none.
QTime timeOf(const QString& text, const QDate& date)
{
    // The time counts only when its own day is the date the caller already read; a text with the
    // right shape is settled here and does not reach the slower parser.
    if (const std::optional<StoredMoment> digits = digitsMoment(text))
        return digits->date.isValid() && digits->date == date ? digits->time : QTime();
    const QStringView moment = QStringView(text).left(19);
    if (text.size() <= 10)
        return {};
    const QDateTime read = QDateTime::fromString(moment.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return read.isValid() && read.date() == date ? read.time() : QTime();
}

} // namespace

QDate dateFromStored(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return isoDateOf(value.toString());
}

// A date without a readable time becomes midnight. For text in the usual shape no QDateTime is
// made, so a time the local zone skips when its clocks go forward keeps its digits.
std::optional<StoredMoment> momentFromStored(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime at = value.toDateTime();
        if (!at.isValid())
            return std::nullopt;
        return StoredMoment{at.date(), at.time()};
    }
    const QDate date = dateFromStored(value);
    if (!date.isValid())
        return std::nullopt;
    if (value.metaType().id() == QMetaType::QDate)
        return StoredMoment{date, QTime(0, 0)};
    const QTime time = timeOf(value.toString(), date);
    return StoredMoment{date, time.isValid() ? time : QTime(0, 0)};
}

// Joins the two parts without a QDateTime, so the local zone cannot shift the time on its way
// back.
QString storedDateTime(const StoredMoment& moment)
{
    return storedDate(moment.date) + u' ' + moment.time.toString(QStringLiteral("HH:mm:ss"));
}

QDateTime dateTimeFromStored(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString();
    if (text.size() > 10) {
        // The digits read at once; a time the local zone does not have is read as before.
        if (const std::optional<StoredMoment> digits = digitsMoment(text);
            digits && digits->date.isValid() && digits->time.isValid()) {
            const QDateTime dt(digits->date, digits->time);
            // Qt may move a time that falls in a clock change, so the result is taken only if it
            // still shows the digits read.
            if (dt.isValid() && dt.date() == digits->date && dt.time() == digits->time)
                return dt;
        }
        QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid())
            return dt;
    }
    // Reached by a bare date and by a longer text with another shape: "2024-03-05T10:20:30" has no
    // blank at position 10, fails both readings above and becomes midnight of that day.
    const QDate date = dateFromStored(value);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

std::optional<qlonglong> exactWholeNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // A value above 9223372036854775807 would turn negative in a qlonglong, so it is refused.
        if (value.toULongLong() > qulonglong(std::numeric_limits<qlonglong>::max()))
            return std::nullopt;
        return value.toLongLong();
    case QMetaType::QString: {
        bool ok = false;
        // " 42 " gives 42, while "4.0", "abc" and an empty text give nothing.
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qlonglong>(n) : std::nullopt;
    }
    // A double lands here even when it holds a whole number such as 3.0.
    default:
        return std::nullopt;
    }
}

bool boolFromStored(const QVariant& value)
{
    if (value.isNull())
        return false;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        // Text that is no number converts to 0 and so reads as false; "-1" and "1" read as true.
        return text.toDouble() != 0.0;
    }
    return value.toDouble() != 0.0;
}

QString storedText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return doubleText(value.toDouble());
    // A Float is kept apart from Double because widening 0.1 to double would bring out digits such
    // as 0.10000000149.
    if (value.typeId() == QMetaType::Float)
        return singleText(value.toFloat());
    return value.toString();
}

} // namespace vesk
