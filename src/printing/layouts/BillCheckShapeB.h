#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// The bill checks that list the lines in the main report, with the particulars beside and a
// summary headed by the policy's reference and period texts.
class BillCheckShapeB : public BillLayout
{
public:
    explicit BillCheckShapeB(const QString& layoutName);
    static QStringList layoutNames();

private:
    report::ReportObject& m_firstReference;
    report::ReportObject& m_firstDate;
    report::ReportObject& m_secondDate;
    report::ReportObject& m_secondReference;
    report::ReportObject& m_thirdDate;
    report::ReportObject& m_referencePeriod;
    report::ReportObject& m_referenceDate;

    void Subreport2_Section1_Format();
};

} // namespace vesk
