#include "platform/commandbars/CommandBarsGlobalSettings.h"

namespace vesk {

CommandBarsGlobalSettings& CommandBarsGlobalSettings::instance()
{
    static CommandBarsGlobalSettings settings;
    return settings;
}

} // namespace vesk
