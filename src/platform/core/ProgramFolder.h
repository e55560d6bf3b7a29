#pragma once

#include <QString>

namespace vesk {

// The program folder: the folder of the executable, unless VESK_HOME names another.
// Returned without a trailing separator.
QString programFolder();

// A path under the program folder, e.g. programPath("Data/VireRava.mdb").
QString programPath(const QString& relative);

// A file in the program's own settings folder (the user's configuration folder of the program,
// where the bar layouts and the log are kept).
QString settingsPath(const QString& name);

} // namespace vesk
