#pragma once

namespace vesk {

// The 22 columns of the bill-check grids, shared by BillCheckGrid and AddNewGrid.
namespace BillCheckColumns {

enum Col {
    SubGroup = 0,
    Srno,
    Particular,
    BillNo,
    Qty,
    Glass,
    Metal,
    Rubber,
    Fibre,
    Labour,
    Del,
    Endorsement,
    TaxPercent,
    TaxType,
    IdNo,
    Group,
    SubGroupCode,
    Description,
    Tax1,
    Tax2,
    TaxDescription,
    Auttran,
    Count
};

inline constexpr int FirstAmount = Glass;
inline constexpr int LastAmount = Labour;

} // namespace BillCheckColumns
} // namespace vesk
