#include "app/WindowTable.h"

#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"

namespace vesk {

void registerCommandWindows()
{
    // One line per window: CommandDispatcher::registerWindow(Cmd::..., [](MainMenu& main) { ... });
}

} // namespace vesk
