/*
 * Ties four short tags to their tables and opens, for one transaction number, the three tables
 * that the mode uses.
 */
#include "motor/MotorRecords.h"

#include "motor/MotorMode.h"

namespace vesk {

// The base class is built before the references, so byTag can already find the records; a tag
// bound here must stand in the list.
MotorRecords::MotorRecords()
    : ReportRecords({{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")},
                     {QStringLiteral("SFR"), QStringLiteral("SpotFinalRegister")},
                     {QStringLiteral("FIR"), QStringLiteral("FinalSheet2")},
                     {QStringLiteral("SPR"), QStringLiteral("SpotSheet2")}}),
      Rspolicymaster(*byTag(QStringLiteral("Pol"))),
      RsSpotFinal(*byTag(QStringLiteral("SFR"))),
      RsFinalPage2(*byTag(QStringLiteral("FIR"))),
      RsSpotpage2(*byTag(QStringLiteral("SPR")))
{
}

void MotorRecords::open(qint32 transactionno, int policyCode)
{
    const QString page2 = MotorMode::isFinal(policyCode) ? QStringLiteral("FIR") : QStringLiteral("SPR");
    openTags(transactionno, {QStringLiteral("Pol"), QStringLiteral("SFR"), page2});
}

} // namespace vesk
