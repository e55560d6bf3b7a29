/*
 * Opens the INI file behind the program's settings and turns a failed write into an error.
 */
#include "app/ProgramSettings.h"

#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

namespace vesk {

std::unique_ptr<QSettings> openProgramSettings()
{
    return std::make_unique<QSettings>(settingsPath(QStringLiteral("VESK.ini")), QSettings::IniFormat);
}

void syncProgramSettings(QSettings& settings, const QString& what)
{
    settings.sync();
    // QSettings reports a failed write only through its status, so the check has to follow sync().
    if (settings.status() != QSettings::NoError)
        throw VeskError(75, QStringLiteral("Path/File access error: the %1 cannot be kept in '%2'.")
                                .arg(what, settings.fileName()));
}

} // namespace vesk
