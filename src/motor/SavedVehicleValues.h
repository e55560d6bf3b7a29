#pragma once

#include <QtGlobal>
#include <optional>

namespace vesk {

class MotorRecords;

// What a saved motor report keeps beside its heading, Null values read as the window shows
// them: 0 for the metal rate and the model.
struct SavedVehicleValues
{
    int intDep = 0;              // FinalSheet2.intdep of a final report
    std::optional<qint32> model; // SpotFinalRegister.Modlno (Null 0); none without that row
    bool plverify = false;       // SpotFinalRegister.Plverify

    // Reads the report's SpotFinalRegister row and, for a final report, its FinalSheet2
    // row, where there are.
    static SavedVehicleValues read(const MotorRecords& records, int policyCode);
};

} // namespace vesk
