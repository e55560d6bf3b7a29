#include "platform/core/Log.h"

#include "platform/core/VeskError.h"

namespace vesk {

Q_LOGGING_CATEGORY(lcDb, "vesk.db")
Q_LOGGING_CATEGORY(lcUi, "vesk.ui")
Q_LOGGING_CATEGORY(lcReport, "vesk.report")
Q_LOGGING_CATEGORY(lcApp, "vesk.app")

void logError(const QLoggingCategory& category, const VeskError& error, const QString& where)
{
    qCWarning(category).noquote() << where << QStringLiteral("error %1:").arg(error.number()) << error.description();
}

} // namespace vesk
