#pragma once

#include "assessment/AssessmentHost.h"

#include <functional>

namespace vesk {

class MotorReport;

// The motor report window as the host of its assessment sheet. The work of the other tabs
// that follows a change of the sheet (heading, estimate sums, totals, tax set, the totals
// line and loss basis of an add/less value) comes in as steps; a step not given does nothing.
class MotorAssessmentHost : public AssessmentHost
{
public:
    explicit MotorAssessmentHost(MotorReport& report) : m_report(report) {}

    qint32 transactionno() const override;
    qint32 model() const override;
    int intDep() const override;
    bool isNewReport() const override;
    Recordset& policyRecord() override;
    Recordset& finalPage2Record() override;
    void saveHeading() override { run(saveHeadingStep); }
    void saveEstimateTotals() override { run(estimateTotalsStep); }
    // The totals' step stores the estimate sums with the line sums it follows.
    void estimateCommitted() override
    {
        if (!linesStep)
            saveEstimateTotals();
    }
    void fillTotals() override { run(totalsStep); }
    void linesChanged(const QList<qint64>& auttrans) override
    {
        if (linesStep)
            linesStep(auttrans);
    }
    void saveTaxSet() override { run(taxSetStep); }
    void addLessStored(const QString& fieldName, double value) override
    {
        if (addLessStep)
            addLessStep(fieldName, value);
    }

    std::function<void()> saveHeadingStep;
    std::function<void()> estimateTotalsStep;
    std::function<void()> totalsStep;
    std::function<void(const QList<qint64>&)> linesStep;
    std::function<void()> taxSetStep;
    std::function<void(const QString&, double)> addLessStep;

private:
    static void run(const std::function<void()>& step)
    {
        if (step)
            step();
    }

    MotorReport& m_report;
};

} // namespace vesk
