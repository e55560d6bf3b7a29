#pragma once

#include <QSize>
#include <QString>

namespace vesk {

// What a valuation letter window declares of itself to the frame it shares with the other:
// its names, its report type and Save tooltip, its number text's prefix and its heading line.
struct ValuationLetterKind
{
    const char* objectName;
    QString caption; // the window's, and the title of a failed step's message
    int reportTypeNo;
    QString saveTooltip; // the ribbon's Save tooltip, followed by the number text
    QString numberPrefix;
    QSize size;
    // The heading line's captions, and the names and tips its boxes take where they differ
    // from the heading line's own.
    QString numberCaption;
    QString dateCaption;
    const char* reportTextName;
    const char* reportNoName = nullptr;
    const char* reportDateName = nullptr;
    QString reportNoTip{};
    QString reportDateTip{};
    bool reportNoShown = false;
};

} // namespace vesk
