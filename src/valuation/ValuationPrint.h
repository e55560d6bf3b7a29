#pragma once

#include <QString>

namespace vesk::ValuationPrint {

// The layout of that name for the records of the selection, read afresh from the database,
// in the shared preview; returns when the preview closes.
void showLayout(const QString& layoutName, const QString& selection);
// The same in a preview window of its own (ShowPrintPreview).
void showLayoutAlone(const QString& layoutName, const QString& selection);

} // namespace vesk::ValuationPrint
