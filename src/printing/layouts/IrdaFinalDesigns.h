#pragma once

#include "printing/behaviours/PhotoLoading.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace vesk {

// A pair of fields laid out side by side, or over each other, by a yes/no field.
struct SideBySideRule
{
    QString section;
    QString first;
    QString second;
    QString deciding;
};

// An amount field of a subreport written in words into a text object of the same section.
struct AmountWordsRule
{
    QString subreport;
    QString section; // qualified: "Subreport3_Section5"
    QString amount;
    QString words;
};

// What one final layout of the IRDA and painting family does beyond its document.
struct IrdaFinalDesign
{
    QString name; // the class name, and the document ":/layouts/<name>.vlay"
    QStringList alwaysPrinted;
    std::optional<SideBySideRule> pair;
    bool lossAndPhotos = true; // the loss section, the photo-attachment section and the photo rows
    PhotoLoadVariant photoRows = PhotoLoadVariant::NameTestOnly;
    AmountWordsRule words; // in the summary section, whose figures are the report's totals
};

// The six designs: MotorFinalReportIRDA1 to 3, TATAAIG, PaintingFinalReportIRDA1 and 2.
const std::vector<IrdaFinalDesign>& irdaFinalDesigns();
const IrdaFinalDesign& irdaFinalDesign(const QString& name);

} // namespace vesk
