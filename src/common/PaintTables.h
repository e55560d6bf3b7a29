#pragma once

#include <QString>

namespace vesk {

// Whether the connected database holds a table of that name, without regard to letter case.
bool TableExists(const QString& name);

// Creates each of PaintCalc, PaintCalcFbc, PaintCalcSummary and PaintCalcSummaryFbc that
// the connected database lacks.
void CreateMissingTables();

} // namespace vesk
