#pragma once

#include <QtGlobal>

namespace vesk {

class ParticularsGrid;

// What a saved report's insurer, office, make and model rows show: the names for the
// stored keys, and the office and model lists of the stored insurer and make. A key with
// no row, or a grid without the rows, leaves the rows as they were loaded.
namespace DisplayLookups {

void Fill_InsurerAndVehicle(ParticularsGrid& fg, qint32 officeKey, qint32 modelKey);

} // namespace DisplayLookups

} // namespace vesk
