#pragma once

#include <QString>

namespace vesk {

// One line of a report's bill check, as it is stored in FinalBillcheck.
struct BillCheckLine
{
    qint64 idNo = 0; // 0 for a line not yet stored
    qint32 subgroupcode = 0;
    qint32 groupcode = 0;
    qint32 srno = 0;
    QString partLabour;
    QString billno;
    QString aqty;
    double nilDep = 0;
    double assessedXdep = 0;
    double assessed50dep = 0;
    double assessed30dep = 0;
    double labour = 0;
    bool endorsment = false;
    qint32 taxType = 0;
    double tax1 = 0;
    double tax2 = 0;
    QString taxDescription;
    QString description;  // rich text
    QString subgroupName; // shown only

    double amountSum() const { return nilDep + assessedXdep + assessed50dep + assessed30dep + labour; }
};

} // namespace vesk
