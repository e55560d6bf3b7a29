/*
 * Reads the metal rate, model and verification flag of a saved report from its open recordsets,
 * leaving the struct's defaults where a row is missing.
 */
#include "motor/SavedVehicleValues.h"

#include "motor/MotorMode.h"
#include "motor/MotorRecords.h"
#include "platform/db/DbValue.h"

namespace vesk {

SavedVehicleValues SavedVehicleValues::read(const MotorRecords& records, int policyCode)
{
    SavedVehicleValues values;
    const Recordset& page2 = records.RsFinalPage2;
    // The mode is tested as well as the row, so intDep stays 0 for a spot report.
    if (MotorMode::isFinal(policyCode) && page2.isOpen() && page2.recordCount() > 0)
        values.intDep = page2.value(QStringLiteral("intdep")).toInt();
    const Recordset& vehicle = records.RsSpotFinal;
    if (vehicle.isOpen() && vehicle.recordCount() > 0) {
        values.model = vehicle.value(QStringLiteral("Modlno")).toInt();
        values.plverify = boolFromStored(vehicle.value(QStringLiteral("Plverify")));
    }
    return values;
}

} // namespace vesk
