#pragma once

#include <QString>
#include <array>

namespace vesk {

class Recordset;

// Stores and reads the six add/less values of a report (rows 1 .. 6 of AddLessRows) in
// its open PolicyMaster and FinalSheet2 records.
namespace AddLessStore {

using Values = std::array<double, 6>;

// The value of a row as its field keeps it: a whole-number field rounds half to even.
double storedValue(int row, double value);

// Writes all six values, the FinalSheet2 ones first, in one transaction; returns them as
// stored (storedValue).
Values save(Recordset& policy, Recordset& finalPage2, const Values& values);

// The stored text of each value, empty for a Null field or a record that is not there.
std::array<QString, 6> load(const Recordset& policy, const Recordset& finalPage2);

} // namespace AddLessStore
} // namespace vesk
