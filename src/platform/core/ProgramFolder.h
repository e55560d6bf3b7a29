#pragma once

#include <QString>

namespace vesk {

// The program folder: the folder of the executable, unless VESK_HOME names another.
// Returned without a trailing separator.
QString programFolder();

// A path under the program folder, e.g. programPath("Data/VireRava.mdb").
QString programPath(const QString& relative);

} // namespace vesk
