#pragma once

#include "printing/layouts/FinalLayoutRules.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace vesk {

// What one final layout of the IRDA numbering does beyond its document (the document,
// ":/layouts/<name>.vlay", also sets its paper).
struct IrdaFinalDesign
{
    QString name; // the class name
    QStringList alwaysPrinted;
    std::optional<SideBySideRule> pair;
    std::optional<LossAndPhotoRule> lossAndPhotos;
    std::optional<PaintingSplitRule> paintingSplit;
    AmountWordsRule words; // in the summary section, whose figures are the report's totals
};

// The ten designs: MotorFinalReportIRDA1 to 3, TATAAIG, PaintingFinalReportIRDA1 and 2,
// MotorFinalHUBSystem, MotorFinalReportClassic5_L, MotorFinalReportClassic5_A4 and
// MotorFinalReportClassic6.
const std::vector<IrdaFinalDesign>& irdaFinalDesigns();
const IrdaFinalDesign& irdaFinalDesign(const QString& name);

} // namespace vesk
