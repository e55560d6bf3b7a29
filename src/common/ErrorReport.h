#pragma once

#include <QString>

class QWidget;

namespace vesk {

class VeskError;

// How a procedure that guards itself reports a failure: the error number, the separator
// (a blank unless the window's own form says otherwise) and the description, under a
// title that names the failed action, with the critical icon.
void showError(const VeskError& error, const QString& title, QWidget* parent = nullptr,
               const QString& separator = QStringLiteral(" "));

} // namespace vesk
