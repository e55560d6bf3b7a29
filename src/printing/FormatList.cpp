/*
 * Rebuilds a combo box's entries from a family name, clearing first so that entries of the former
 * family don't stay behind.
 */
#include "printing/FormatList.h"

#include <QComboBox>

namespace vesk {

void FillFormatList(QComboBox& CmbRptFormat, const QString& family)
{
    CmbRptFormat.clear();
    if (family == QLatin1String("Bill"))
        CmbRptFormat.addItems({"Format 1", "Format 2", "Format 3", "Format 4", "Format 5"});
    else if (family == QLatin1String("Rin"))
        CmbRptFormat.addItems({"Reinspection Format1", "Reinspection Format2", "Reinspection Format3", "Reinspection Format4"});
    // An unknown family leaves the list empty, with nothing to select.
    if (CmbRptFormat.count() > 0)
        CmbRptFormat.setCurrentIndex(0);
}

} // namespace vesk
