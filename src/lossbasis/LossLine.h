#pragma once

#include <QString>
#include <QtGlobal>

namespace vesk {

// One line of a report's loss-basis sheet, as its cells hold it: amounts and percentages are
// texts read by their leading number.
struct LossLine
{
    QString groupnm;     // the basis's name; a run of equal names stands under one heading
    int srno = 0;
    QString leftHeading; // the caption
    QString amount;      // rs
    QString percentage;  // a line whose percentage is above 0 is a percentage line
    int groupId = 0;
    QString symbol;      // "", "+", "-", "T" or "GT", compared exactly
    QString fieldnm;     // the link name; empty links nothing
    bool isper = false;
    qint64 idNo = 0;     // the stored row; 0 while not stored
    QString grandTotal;
    int lossId = 0;

    bool isTotal() const { return symbol == QLatin1String("T") || symbol == QLatin1String("GT"); }
    bool isGrandTotal() const { return symbol == QLatin1String("GT"); }
};

} // namespace vesk
