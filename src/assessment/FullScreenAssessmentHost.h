#pragma once

#include "assessment/AssessmentHost.h"
#include "platform/db/Recordset.h"

#include <functional>

namespace vesk {

class FrmAssesessment;

// The full-screen assessment window as the host of its sheet: the report's numbers come
// from the opener, the report's records are its own, and the only work that follows a
// change is the opener's step for the estimate sums. No heading, totals or tax set here.
class FullScreenAssessmentHost : public AssessmentHost
{
public:
    explicit FullScreenAssessmentHost(const FrmAssesessment& window) : m_window(window) {}

    // The report's PolicyMaster and FinalSheet2 records of this window.
    void openRecords();

    qint32 transactionno() const override;
    qint32 model() const override;
    int intDep() const override;
    bool isNewReport() const override { return false; } // the window opens only on a saved report
    Recordset& policyRecord() override { return m_policy; }
    Recordset& finalPage2Record() override { return m_page2; }
    void saveHeading() override {}
    void saveEstimateTotals() override
    {
        if (estimateTotalsStep)
            estimateTotalsStep();
    }
    void fillTotals() override {}
    void saveTaxSet() override {}
    void addLessStored(const QString&, double) override {}

    std::function<void()> estimateTotalsStep;

private:
    const FrmAssesessment& m_window;
    Recordset m_policy;
    Recordset m_page2;
};

} // namespace vesk
