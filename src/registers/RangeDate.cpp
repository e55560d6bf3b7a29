/*
 * Builds a date editor with a calendar popup; the format needs MM, since Qt reads mm as minutes.
 */
#include "registers/RangeDate.h"

#include <QDateEdit>

namespace vesk {

QDateEdit* rangeDate(QWidget* parent, const char* name, const QDate& date)
{
    auto* picker = new QDateEdit(date, parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace vesk
