#pragma once

#include "platform/ui/MessageBox.h"

#include <QString>

class QWidget;

namespace vesk {

class VeskError;

// How a procedure that guards itself reports a failure: the error number, the separator
// (a blank unless the window's own form says otherwise) and the description, under a
// title that names the failed action, with the critical icon unless the form says another.
// A database error or a file write said in words is shown without its number.
void showError(const VeskError& error, const QString& title, QWidget* parent = nullptr,
               const QString& separator = QStringLiteral(" "), MsgIcon icon = MsgIcon::Critical);

// Whether an error says in words what is wrong, so that its number is not shown.
bool saidInWords(const VeskError& error);

} // namespace vesk
