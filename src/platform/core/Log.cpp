/*
 * Defines the logging categories and writes an error as one line, in the form "where: error 75:
 * description", at the level asked for.
 */
#include "platform/core/Log.h"

#include "platform/core/VeskError.h"

namespace vesk {

Q_LOGGING_CATEGORY(lcDb, "vesk.db")
Q_LOGGING_CATEGORY(lcUi, "vesk.ui")
Q_LOGGING_CATEGORY(lcReport, "vesk.report")
Q_LOGGING_CATEGORY(lcApp, "vesk.app")

void logError(const QLoggingCategory& category, const VeskError& error, const QString& where, QtMsgType level)
{
    // Only the number goes through arg, so a "%1" in the description stays as it is.
    const QString text = where + QStringLiteral(": error %1: ").arg(error.number()) + error.description();
    switch (level) {
    case QtDebugMsg:
        // noquote keeps QDebug from putting quotes round the text and escaping characters in it.
        qCDebug(category).noquote() << text;
        break;
    case QtInfoMsg:
        qCInfo(category).noquote() << text;
        break;
    case QtCriticalMsg:
    case QtFatalMsg: // an error that is logged never ends the program
        qCCritical(category).noquote() << text;
        break;
    case QtWarningMsg:
        qCWarning(category).noquote() << text;
        break;
    }
}

} // namespace vesk
