#include "motor/ReportRecords.h"

#include "motor/MotorMode.h"

namespace vesk {

namespace {

void openRow(Recordset& rs, const QString& table, qint32 transactionno)
{
    // The table name comes from the fixed list of ReportRecords::open.
    Rssetopen(rs, QStringLiteral("SELECT %1.* FROM %1 WHERE %1.Transactionno = ?").arg(table), {transactionno});
}

} // namespace

void ReportRecords::open(qint32 transactionno, int policyCode)
{
    openRow(Rspolicymaster, QStringLiteral("PolicyMaster"), transactionno);
    openRow(RsSpotFinal, QStringLiteral("SpotFinalRegister"), transactionno);
    if (MotorMode::isFinal(policyCode)) {
        RsSpotpage2.close();
        openRow(RsFinalPage2, QStringLiteral("FinalSheet2"), transactionno);
    } else {
        RsFinalPage2.close();
        openRow(RsSpotpage2, QStringLiteral("SpotSheet2"), transactionno);
    }
}

} // namespace vesk
