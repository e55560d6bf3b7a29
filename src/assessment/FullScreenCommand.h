#pragma once

class QWidget;

namespace vesk {

class AssessmentController;
class AssessmentHost;

// "&View Full Screen": the main sheet of a saved report in the full-screen window, shown
// modally; the tax-type column is hidden there unless taxes are applied. After it closed the
// sheet's row set is read again, and when a cell was changed there the grid is loaded again
// and the totals follow. A report never saved is refused. Failures rise to the caller.
void CmdFullScreen_Click(AssessmentHost& host, AssessmentController& sheet, bool taxApplied, QWidget* parent);

} // namespace vesk
