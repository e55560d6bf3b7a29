/*
 * Assigns the shared variables their starting values one by one, so a new state variable must be
 * added here by hand or its old value survives a reset.
 */
#include "common/AppState.h"
#include "common/PrintState.h"

namespace vesk {

void resetAppState()
{
    CurPolicyCode = 0;
    CurShiftto.clear();
    ReportTypeNo = 0;
    CurTransactionno = 0;
    IsOldDatabase = false;
    OldDatabasePath.clear();
    DatabasePath.clear();
    CurCompid = 1;
    // Starts as true, unlike the other flags.
    ConfirmOk = true;
    IsAutoSave = false;
    ZoomSql.clear();
    ZoomSqlParams.clear();
    CurDefaID.clear();
    LookupKey.clear();
    LookupValue.clear();
    LookupText.clear();
    PhotoAttachOn = false;
    SaveTooltipText.clear();
    PrintStartTab = 0;
    PrintLetterId = 0;
    PrintTransactionno = 0;
    PreviewReport = nullptr;
    CurRichText.clear();
}

} // namespace vesk
