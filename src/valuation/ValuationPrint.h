#pragma once

#include <QString>

#include <functional>

namespace vesk::report {
class Report;
}

namespace vesk::ValuationPrint {

// The layout of that name for the records of the selection, read afresh from the database,
// in the shared preview, its tables pointed by locate (SetReportLocation when none); returns
// when the preview closes.
void showLayout(const QString& layoutName, const QString& selection,
                const std::function<void(report::Report&)>& locate = {});
// The same in a preview window of its own (ShowPrintPreview).
void showLayoutAlone(const QString& layoutName, const QString& selection);

} // namespace vesk::ValuationPrint
