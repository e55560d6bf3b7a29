#pragma once

#include <QLoggingCategory>

namespace vesk {

class VeskError;

Q_DECLARE_LOGGING_CATEGORY(lcDb)      // "vesk.db": database layer
Q_DECLARE_LOGGING_CATEGORY(lcUi)      // "vesk.ui": windows and their guarded steps
Q_DECLARE_LOGGING_CATEGORY(lcReport)  // "vesk.report": layouts and printing
Q_DECLARE_LOGGING_CATEGORY(lcApp)     // "vesk.app": start-up, main window, commands

// Writes an error that is not shown to the user to the program's log: where it happened,
// its number and its description (which carries the SQL, where there is one). A failure that is
// a normal case (a missing photo, a command with nothing to act on) goes at info level.
void logError(const QLoggingCategory& category, const VeskError& error, const QString& where,
              QtMsgType level = QtWarningMsg);

} // namespace vesk
