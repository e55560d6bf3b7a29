#include "app/ProgramSettings.h"

#include "platform/core/ProgramFolder.h"

namespace vesk {

std::unique_ptr<QSettings> openProgramSettings()
{
    return std::make_unique<QSettings>(settingsPath(QStringLiteral("VESK.ini")), QSettings::IniFormat);
}

} // namespace vesk
