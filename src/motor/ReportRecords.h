#pragma once

#include "platform/db/Recordset.h"

namespace vesk {

// The rows of one motor report, opened for reading and writing and kept open for the life
// of its window: PolicyMaster and SpotFinalRegister in both modes, FinalSheet2 in final
// mode, SpotSheet2 in spot mode (the other stays closed).
struct ReportRecords
{
    Recordset Rspolicymaster;
    Recordset RsSpotFinal;
    Recordset RsFinalPage2;
    Recordset RsSpotpage2;

    // Opens the rows of the transaction number; each open recordset is closed first.
    void open(qint32 transactionno, int policyCode);
};

} // namespace vesk
