#pragma once

#include <vector>

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// The painting tables print only when the report splits painting or denting labour into
// material and labour (one of its four shares is not 0); otherwise the plain labour table,
// holding the painting and denting lines with the other labour, prints in their place.
void formatPaintingSplitTables(const report::ReportObject& transactionno,
                               const std::vector<report::ReportObject*>& splitTables, report::ReportObject& plainTable);

} // namespace vesk
