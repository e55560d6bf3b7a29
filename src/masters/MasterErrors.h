#pragma once

#include <QString>

class QWidget;

namespace vesk {

class VeskError;

// A refused write of a master window: the error number, a blank and the description under
// the title, with the critical icon.
void showMasterError(const VeskError& error, const QString& title, QWidget* parent);

} // namespace vesk
