#include "platform/grid/GridDate.h"

namespace vesk {

QDate parseGridDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return date;
}

QString formatGridDate(const QDate& date, const QString& format)
{
    if (!date.isValid())
        return {};
    QString qtFormat = format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format;
    // The program's formats spell the month "mm" as dates have no minutes here.
    qtFormat.replace(QLatin1String("mm"), QLatin1String("MM"));
    qtFormat.replace(QLatin1String("DD"), QLatin1String("dd"));
    qtFormat.replace(QLatin1String("YYYY"), QLatin1String("yyyy"));
    return date.toString(qtFormat);
}

} // namespace vesk
