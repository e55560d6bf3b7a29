/*
 * Answers from two fixed lists, so a command or tab not named here counts as out.
 */
#include "app/OldDatabaseRibbon.h"

#include "app/CommandIds.h"

namespace vesk {

bool OldDatabaseRibbon::keepsCommand(int id)
{
    return id == Cmd::Open || id == Cmd::ExportReport || id == Cmd::DataConversion;
}

bool OldDatabaseRibbon::keepsTab(int position)
{
    return position == 0 || position == 4;
}

} // namespace vesk
