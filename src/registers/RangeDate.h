#pragma once

#include <QDate>

class QDateEdit;
class QWidget;

namespace vesk {

// A date picker of a register's range, shown and typed as dd/mm/yyyy.
QDateEdit* rangeDate(QWidget* parent, const char* name, const QDate& date);

} // namespace vesk
