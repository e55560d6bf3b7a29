#pragma once

#include <QString>

namespace vesk {

// The rows of the add/less values grid Fgaddless: what each row is and where it is stored.
namespace AddLessRows {

enum Row { LessExcess = 1, ImposedExcess, ValontryExcess, LessSalvage, AddTwingchrg, SpotRepairCharges, Count = 6 };

struct Definition
{
    QString side;      // "LESS" or "ADD", only shown
    QString caption;
    QString fieldName; // the link to the totals grid's line
    QString tag;       // "Pol" or "FIR"
    bool inPolicy;     // stored in PolicyMaster, else in FinalSheet2
    QString storedField;
    bool wholeNumber;  // a Long field: a fraction is rounded when stored
};

// The definition of a grid row 1 .. 6.
const Definition& definition(int row);

} // namespace AddLessRows
} // namespace vesk
