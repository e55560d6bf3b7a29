#pragma once

#include <QString>

namespace vesk {

// One line of a report's assessment sheet, as it is stored in Assessment.
struct AssessmentLine
{
    qint64 auttran = 0; // 0 for a line not yet stored
    qint32 subgroupcode = 0;
    qint32 groupcode = 0;
    qint32 srno = 0;
    QString partLabour;
    QString remark;
    QString eqty;
    double estimated = 0;
    QString aqty;
    double nilDep = 0;
    double assessedXdep = 0;
    double assessed50dep = 0;
    double assessed30dep = 0;
    double labour = 0;
    bool endorsment = false;
    bool delitm = false;
    bool ko = false;
    double tax1 = 0;
    double tax2 = 0;
    qint32 taxType = 0;
    QString descriptionRtf;
    QString taxDescription;
    bool addedDum = false;
    qint32 modlno = 0;

    // A line is stored only with its serial number, group and sub-group.
    bool isStorable() const { return srno != 0 && groupcode != 0 && subgroupcode != 0; }
};

} // namespace vesk
