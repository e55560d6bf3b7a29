#pragma once

#include "claimreport/ReportRecords.h"

namespace vesk {

// The records of one motor report: PolicyMaster ("Pol") and SpotFinalRegister ("SFR") in
// both modes, FinalSheet2 ("FIR") in final mode, SpotSheet2 ("SPR") in spot mode (the
// other stays closed).
class MotorRecords : public ReportRecords
{
public:
    MotorRecords();

    Recordset& Rspolicymaster;
    Recordset& RsSpotFinal;
    Recordset& RsFinalPage2;
    Recordset& RsSpotpage2;

    // Opens the rows of the transaction number for the mode; each open recordset is closed first.
    void open(qint32 transactionno, int policyCode);
};

} // namespace vesk
