#include "app/WindowTable.h"

#include "app/About.h"
#include "app/BrowserOpening.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "textservices/Autocorrect.h"

namespace vesk {

void registerCommandWindows()
{
    // One line per window: CommandDispatcher::registerWindow(Cmd::..., [](MainMenu& main) { ... });
    CommandDispatcher::registerWindow(Cmd::About, [](MainMenu& main) { About(&main).exec(); });
    if (browserAvailable())
        CommandDispatcher::registerWindow(Cmd::OnlineHelp, [](MainMenu& main) { openBrowser(main); });
    CommandDispatcher::registerWindow(Cmd::AutoCorrectionLibrary, [](MainMenu& main) { Autocorrect(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::InsuranceCompanyMaster, [](MainMenu& main) { Compbrch(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::PlaceOfSurvey, [](MainMenu& main) { PlaceofMaster(&main).exec(); });
    CommandDispatcher::registerWindow(Cmd::MakeModel, [](MainMenu& main) { MakeModel(&main).exec(); });
}

} // namespace vesk
