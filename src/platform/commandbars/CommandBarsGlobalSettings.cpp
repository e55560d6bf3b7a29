/*
 * Keeps one settings object for the whole program, created on first use, and works out the style
 * name from the style file's path.
 */
#include "platform/commandbars/CommandBarsGlobalSettings.h"

#include <QFileInfo>

namespace vesk {

CommandBarsGlobalSettings& CommandBarsGlobalSettings::instance()
{
    static CommandBarsGlobalSettings settings;
    return settings;
}

QString CommandBarsGlobalSettings::styleName() const
{
    if (m_styleFile.isEmpty())
        return {};
    QString base = QFileInfo(m_styleFile).completeBaseName();
    // The prefix is ten characters long: "office2007Silver.dll" gives "Silver", and "Plain.dll"
    // stays "Plain".
    if (base.startsWith(QLatin1String("Office2007"), Qt::CaseInsensitive))
        base = base.mid(10);
    return base;
}

} // namespace vesk
