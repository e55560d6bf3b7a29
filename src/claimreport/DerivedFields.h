#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace vesk {

class ParticularsGrid;

// The rows of the particulars grid that a report window fills for the user when another
// row has been given a value. They write the grid's rows only; the save stores them.
namespace DerivedFields {

// The insurer and office rows from the office whose code begins the policy number, and the
// office row's list of that insurer's offices. No match changes nothing.
void Fill_OfficeFromPolicyNo(ParticularsGrid& fg, const QString& policyNo);

// The row below the period's start row gets the period's end, or nothing for no start date.
void Set_PolicyPeriodEnd(ParticularsGrid& fg, int gridRow);

// The two dates a final report's metal depreciation rate is worked out from.
struct VehicleAgeDates
{
    QDateTime accident;
    QDateTime registration;
};

// After a date was taken into a row: the year of manufacture and, on a
// final report, the date of allotment. The dates for the metal depreciation rate when the
// edit asks for it on a final report and both dates are there.
std::optional<VehicleAgeDates> After_DateEdit(ParticularsGrid& fg, int gridRow, bool finalReport);

} // namespace DerivedFields

} // namespace vesk
