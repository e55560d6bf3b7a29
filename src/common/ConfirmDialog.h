#pragma once

#include <QString>

namespace vesk {

// Asks the question in the Dialog window, modally; the answer is left in ConfirmOk.
void ShowConfirmDialog(const QString& question);

} // namespace vesk
