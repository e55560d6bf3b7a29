#pragma once

#include "claimreport/DateTexts.h"

#include <QString>
#include <optional>

namespace vesk {

class MotorRecords;

// The warnings a saved motor report gets about its driver, registration and dates. They
// never stop a save: the report is stored first, then the texts are shown together.
namespace PlausibilityWarnings {

// What the checks read, from the report's stored rows; a missing value skips only the
// checks that need it.
struct Facts
{
    std::optional<DateTexts::StoredDate> dateOfBirth;   // SpotFinalRegister.Dateofbirth
    std::optional<DateTexts::StoredDate> licenceIssued; // SpotFinalRegister.Dateofissue2
    std::optional<QString> registereNo;                 // SpotFinalRegister.RegistereNo; none when Null
    std::optional<DateTexts::StoredDate> policyStart;   // PolicyMaster.PeriodFromdate
    std::optional<DateTexts::StoredDate> policyEnd;     // PolicyMaster.Periodtodate
    std::optional<DateTexts::StoredDate> accident;      // PolicyMaster.Dateandtimeofaccident
    std::optional<DateTexts::StoredDate> survey;        // PolicyMaster.Dateandtimeofsurvey1
    std::optional<DateTexts::StoredDate> reportDate;    // PolicyMaster.ReportDate
};

Facts read(const MotorRecords& records);

// Completed years from birth to the day (17 until the 18th birthday).
int completedYears(const QDate& birth, const QDate& day);

// Every warning that applies, in the order of the checks, one after another; empty when
// none does. An accident after the policy's end leaves out the report and survey date checks.
QString text(const Facts& facts);

} // namespace PlausibilityWarnings

} // namespace vesk
