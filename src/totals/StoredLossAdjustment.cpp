/*
 * Rebuilds the loss adjustment inputs of a saved report from three read-only queries on one
 * transaction number: the loss lines, the policy's deductions, and the depreciation,
 * under-insurance and total-loss figures. read fills a local result step by step and returns it by
 * value; amounts pass through storedAmount, which turns a null into 0.
 */
#include "totals/StoredLossAdjustment.h"

#include "platform/db/Recordset.h"

namespace vesk {

namespace {

double storedAmount(const Recordset& rs, const char* field)
{
    const QString name = QString::fromLatin1(field);
    return rs.isNull(name) ? 0 : rs.value(name).toDouble();
}

} // namespace

StoredLossAdjustment StoredLossAdjustment::read(qint32 transactionno)
{
    StoredLossAdjustment stored;
    LossAdjustmentInputs& in = stored.inputs;

    Recordset lines;
    RssetopenReadOnly(lines,
                      QStringLiteral("SELECT Claimed, Assessed, xdep FROM MMEEBAssessment WHERE Transactionno = ? "
                                     "ORDER BY Srno, ID"),
                      {transactionno});
    // An empty result leaves the line list empty; otherwise the lines keep the order Srno, then
    // ID, so equal numbers still come in a fixed order.
    for (lines.moveFirst(); !lines.eof(); lines.moveNext())
        in.lines.append({storedAmount(lines, "Claimed"), storedAmount(lines, "Assessed"), storedAmount(lines, "xdep")});

    Recordset policy;
    RssetopenReadOnly(policy,
                      QStringLiteral("SELECT LessExcess, LessSalvage FROM PolicyMaster WHERE Transactionno = ?"),
                      {transactionno});
    // With no policy row, excess and salvage keep their initial values and the read goes on.
    if (policy.recordCount() > 0) {
        in.excess = storedAmount(policy, "LessExcess");
        in.salvage = storedAmount(policy, "LessSalvage");
    }

    Recordset mem;
    RssetopenReadOnly(mem,
                      QStringLiteral("SELECT Dep, UIPercentage, TotallosValue, LEssDep, LessSalvageTotalloss, "
                                     "LessUIPercentage, LEssExcessTotlos, Totallloss FROM MachEleMast "
                                     "WHERE Transactionno = ?"),
                      {transactionno});
    // The same holds here, and totalLoss stays false without a row.
    if (mem.recordCount() > 0) {
        in.depreciation = storedAmount(mem, "Dep");
        in.underInsurance = storedAmount(mem, "UIPercentage");
        in.totalLossValue = storedAmount(mem, "TotallosValue");
        in.totalLossDepreciation = storedAmount(mem, "LEssDep");
        in.totalLossSalvage = storedAmount(mem, "LessSalvageTotalloss");
        in.totalLossUnderInsurance = storedAmount(mem, "LessUIPercentage");
        in.totalLossExcess = storedAmount(mem, "LEssExcessTotlos");
        stored.totalLoss = mem.value(QStringLiteral("Totallloss")).toBool();
    }
    return stored;
}

} // namespace vesk
