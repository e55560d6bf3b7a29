/*
 * Compares the dates and the registration text of a motor report and words a warning for each
 * point that does not fit. read collects the facts from the records, and text works from those
 * facts alone. A fact that is missing is left out of the comparisons, and an empty result means
 * there is nothing to show.
 */
#include "motor/PlausibilityWarnings.h"

#include "motor/MotorRecords.h"

namespace vesk::PlausibilityWarnings {

namespace {

const QString CrLf = QStringLiteral("\r\n");

std::optional<DateTexts::StoredDate> dateOf(const Recordset& rs, const QString& field)
{
    if (!rs.isOpen() || rs.recordCount() == 0)
        return std::nullopt;
    return DateTexts::fromStored(rs.value(field));
}

// The date must be present, as it is dereferenced without a test; the callers check first. The
// time of day is dropped, so an accident on the very day the policy starts does not count as
// before it, whatever the hour.
QDate dayOf(const std::optional<DateTexts::StoredDate>& date)
{
    return date->at.date();
}

// Each warning follows the one before it on a line of its own.
void append(QString& warnings, const QString& text)
{
    // A text that already ends in a line break gets no further one. The policy and date warnings
    // end in two, so the next warning follows after one blank line.
    if (!warnings.isEmpty() && !warnings.endsWith(CrLf))
        warnings += CrLf;
    warnings += text;
}

} // namespace

Facts read(const MotorRecords& records)
{
    const Recordset& vehicle = records.RsSpotFinal;
    const Recordset& policy = records.Rspolicymaster;
    Facts facts;
    facts.dateOfBirth = dateOf(vehicle, QStringLiteral("Dateofbirth"));
    facts.licenceIssued = dateOf(vehicle, QStringLiteral("Dateofissue2"));
    // NULL leaves the fact unset and brings no warning, while a stored empty text is kept and
    // makes text() ask for the number.
    if (vehicle.isOpen() && vehicle.recordCount() > 0 && !vehicle.isNull(QStringLiteral("RegistereNo")))
        facts.registereNo = vehicle.text(QStringLiteral("RegistereNo"));
    facts.policyStart = dateOf(policy, QStringLiteral("PeriodFromdate"));
    facts.policyEnd = dateOf(policy, QStringLiteral("Periodtodate"));
    facts.accident = dateOf(policy, QStringLiteral("Dateandtimeofaccident"));
    facts.survey = dateOf(policy, QStringLiteral("Dateandtimeofsurvey1"));
    facts.reportDate = dateOf(policy, QStringLiteral("ReportDate"));
    return facts;
}

// The difference of the years, less one while the birthday is still to come in that year. With 18
// years between them, the day before the birthday gives 17 and the birthday itself 18. A birth on
// 29 February counts from 1 March in a common year.
int completedYears(const QDate& birth, const QDate& day)
{
    int years = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --years;
    return years;
}

QString text(const Facts& facts)
{
    using DateTexts::shown;
    QString w;
    if (facts.dateOfBirth && facts.licenceIssued) {
        // The age on the day the licence was issued, not the age today or at the accident.
        const int age = completedYears(dayOf(facts.dateOfBirth), dayOf(facts.licenceIssued));
        if (age < 18)
            append(w, QStringLiteral("Please Confirm Driver Licence is not valid. the driver age is ") +
                          QString::number(age) + QStringLiteral("Year Old "));
    }
    if (facts.registereNo && facts.registereNo->isEmpty())
        append(w, QStringLiteral("Confirm Vehicle register No. is blank. Please enter vehicle register no"));
    // The checks below all measure against the accident, so without its date only the warnings
    // found so far are returned.
    if (!facts.accident)
        return w;
    const QDate accident = dayOf(facts.accident);
    const QString accidentText = shown(*facts.accident);
    if (facts.policyStart && accident < dayOf(facts.policyStart))
        append(w, QStringLiteral("Please check if the acccident has occured before the starting date of the policy. ") +
                      CrLf + CrLf + QStringLiteral("Starting Date of the Policy is ") + shown(*facts.policyStart) +
                      CrLf + QStringLiteral("Date of Accident is ") + accidentText + CrLf + CrLf);
    // The last day of the policy still counts as covered. An expired policy also ends the checks,
    // so the report and survey dates are not compared in that case.
    if (facts.policyEnd && accident > dayOf(facts.policyEnd)) {
        append(w, QStringLiteral("Policy is Expired, Please Check the Policy Period and the Date of Accident. ") + CrLf +
                      CrLf + QStringLiteral("The Policy is Expired on ") + shown(*facts.policyEnd) + CrLf +
                      QStringLiteral("The Date of Accident is ") + accidentText + CrLf + CrLf);
        return w;
    }
    if (facts.reportDate && dayOf(facts.reportDate) < accident)
        append(w, QStringLiteral("Please check report date and date of accident!") + CrLf +
                      QStringLiteral("The report date  ") + shown(*facts.reportDate) + CrLf +
                      QStringLiteral("This is before the accident date  ") + accidentText + CrLf + CrLf);
    if (facts.survey && dayOf(facts.survey) < accident)
        append(w, QStringLiteral("Please check survey date and date of accident!") + CrLf +
                      QStringLiteral("The Survey date  ") + shown(*facts.survey) + CrLf +
                      QStringLiteral("This is before the accident date  ") + accidentText + CrLf + CrLf);
    return w;
}

} // namespace vesk::PlausibilityWarnings
