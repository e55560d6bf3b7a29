/*
 * Fills an AppVersion from the build's three constants and joins such numbers with dots, so 2, 0,
 * 13 reads "2.0.13".
 */
#include "platform/core/AppVersion.h"

namespace vesk {

AppVersion appVersion()
{
    return {VESK_VERSION_MAJOR, VESK_VERSION_MINOR, VESK_VERSION_PATCH};
}

QString versionText(const AppVersion& version)
{
    return QString::number(version.major) + QLatin1Char('.') + QString::number(version.minor) +
           QLatin1Char('.') + QString::number(version.revision);
}

} // namespace vesk
