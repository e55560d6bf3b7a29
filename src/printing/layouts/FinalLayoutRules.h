#pragma once

#include "printing/behaviours/PhotoLoading.h"

#include <QString>
#include <QStringList>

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

// The loss section (printed while IsLossHide is False), the section holding the photo
// subreport (printed while PhotoAttachOn is True) and that subreport's photo rows, its
// Section10 with the fields Pathname and Filename1 and the picture Picture1.
struct LossAndPhotoRule
{
    QString lossSection;
    QString photoAttachSection;
    QString photoSubreport;
    PhotoLoadVariant photoRows;
};

// The section holding the assessment tables of a layout with the painting split: the field
// of the report's number, the tables that print only with the split and the labour table
// that prints in their place without it.
struct PaintingSplitRule
{
    QString section;
    QString transactionno;
    QStringList splitTables;
    QString plainTable;
};

} // namespace vesk
