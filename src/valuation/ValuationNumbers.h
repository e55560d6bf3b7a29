#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace vesk::ValuationNumbers {

// The number texts of the valuation letters: the prefix, the report number as typed, "/" and
// the four-digit year of the letter's date ("VAL/M/12/2014", "VAL/MOT/12/2014").
inline const QString MachinePrefix = QStringLiteral("VAL/M/");
inline const QString MotorPrefix = QStringLiteral("VAL/MOT/");
QString numberText(const QString& prefix, const QString& reportNo, const QDate& date);

// The highest stored value of the field of the table plus one; 1 for an empty table. Table and
// field come from the code.
int nextNumber(const QString& table, const QString& field);

// A typed number as its whole-number column stores it (its leading number, half to even; 6
// beyond 32 bits); Null for a blank text.
QVariant storedWhole(const QString& text);

} // namespace vesk::ValuationNumbers
