#include "app/WindowTable.h"

#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"

namespace vesk {

void registerCommandWindows()
{
    // One line per window: CommandDispatcher::registerWindow(Cmd::..., [](MainMenu& main) { ... });
    CommandDispatcher::registerWindow(Cmd::InsuranceCompanyMaster, [](MainMenu& main) { Compbrch(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::PlaceOfSurvey, [](MainMenu& main) { PlaceofMaster(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::MakeModel, [](MainMenu& main) { MakeModel(&main).exec(); });
}

} // namespace vesk
