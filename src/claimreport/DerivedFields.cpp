/*
 * Fills particulars rows that follow from another row: insurer and office from the policy number,
 * the period's end from its start, and year and allotment date from edited dates. The functions
 * keep no state; they read and write the grid passed in. After_DateEdit also hands back a pair of
 * dates, leaving the depreciation rate to its caller.
 */
#include "claimreport/DerivedFields.h"

#include "claimreport/DateTexts.h"
#include "claimreport/DependentList.h"
#include "claimreport/OfficeFromPolicyNo.h"
#include "claimreport/PolicyPeriod.h"
#include "claimreport/ReportFields.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/grid/GridDate.h"

namespace vesk::DerivedFields {

void Fill_OfficeFromPolicyNo(ParticularsGrid& fg, const QString& policyNo)
{
    const std::optional<OfficeWithInsurer> office = OfficeFromPolicyNo(policyNo);
    if (!office)
        return;
    // Key and text are written together for both rows, so the name shown and the key behind it
    // describe the same office.
    fg.setKey(ReportField::Companycode, QString::number(office->companyCode));
    fg.setValue(ReportField::Companycode, office->companyName);
    fg.setKey(ReportField::Branchautocode, QString::number(office->branchautocode));
    fg.setValue(ReportField::Branchautocode, office->address);
    // The list comes last: if its query raises an error, the insurer and office are already filled
    // in.
    if (const ParticularsRow* officeRow = fg.field(ReportField::Branchautocode))
        DependentList::set(fg, *officeRow, QString::number(office->companyCode));
}

void Set_PolicyPeriodEnd(ParticularsGrid& fg, int gridRow)
{
    const ParticularsRow* start = fg.rowAt(gridRow);
    // The end row is found by position, so it has to stay directly below the start row in the
    // grid.
    const ParticularsRow* end = fg.rowAt(gridRow + 1);
    if (start && end)
        fg.setValue(end->fieldName(), formatGridDate(PolicyPeriodEnd(parseGridDate(start->text))));
}

std::optional<VehicleAgeDates> After_DateEdit(ParticularsGrid& fg, int gridRow, bool finalReport)
{
    const ParticularsRow* row = fg.rowAt(gridRow);
    if (!row)
        return std::nullopt;
    const QString& field = row->fieldName();
    // A date cell holds "dd/mm/yyyy" as picked, "dd/mm/yyyy HH:mm" after a load of a date
    // with a time of day; the vehicle's age counts that time as a fraction of a day.
    const std::optional<QDateTime> moment = DateTexts::momentOf(row->text);
    if (!moment) // a date taken out: nothing follows from it
        return std::nullopt;
    const QDate picked = moment->date();
    if (field == ReportField::dateofregistration) {
        // The year is padded to four digits. It is set on every kind of report, before the
        // accident date is looked at.
        fg.setValue(ReportField::MakeModalyear, QStringLiteral("%1").arg(picked.year(), 4, 10, QLatin1Char('0')));
        const std::optional<QDateTime> accident = DateTexts::momentOf(fg.valueOf(ReportField::Dateandtimeofaccident));
        // Here the edited date is the registration and the accident comes from the grid; the
        // branch below has it the other way round.
        if (finalReport && accident)
            return VehicleAgeDates{*accident, *moment};
        return std::nullopt;
    }
    if (field == ReportField::Dateandtimeofaccident && finalReport) {
        // The allotment row gets the day alone: an accident at 05/03/2026 14:30 gives 05/03/2026,
        // while the returned pair keeps the 14:30.
        fg.setValue(ReportField::dateofAlltmentofSurvey1, formatGridDate(picked));
        const std::optional<QDateTime> registration = DateTexts::momentOf(fg.valueOf(ReportField::dateofregistration));
        if (registration)
            return VehicleAgeDates{*moment, *registration};
    }
    return std::nullopt;
}

} // namespace vesk::DerivedFields
