#pragma once

#include <QString>
#include <QVariant>

namespace vesk::report {

// Turns a value into its text by a field's format: "" (plain; dates dd/MM/yyyy),
// "date:<Qt date format>", "fixed:<decimals>", "money" (#00.00).
QString formatFieldValue(const QVariant& value, const QString& format);

} // namespace vesk::report
