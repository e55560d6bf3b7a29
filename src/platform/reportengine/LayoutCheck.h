#pragma once

namespace vesk::report {

class ReportDocument;

// Checks a layout document and its subreports before anything prints: every formula reads,
// and names only fields of tables its document reads and formulas it has; every field
// object's source is such a field or formula; every group footer and every group summary
// names a group of its document; summaries over the page stand only in the main report's
// page footer. The first fault raises a VeskError naming the layout and what is missing:
// 9 for a formula or group it does not have, 5 for anything else.
void checkLayout(const ReportDocument& document);

} // namespace vesk::report
