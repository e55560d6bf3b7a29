#pragma once

#include <QString>

class QComboBox;

namespace vesk {

// Refills the print-preview window's format list: "Bill" gives "Format 1" to "Format 5",
// "Rin" "Reinspection Format1" to "Reinspection Format4" (exact letter case), any other
// family nothing; the first entry is selected. Failures are passed over.
void FillFormatList(QComboBox& CmbRptFormat, const QString& family);

} // namespace vesk
