#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace vesk::report {
class Report;
class ReportObject;
class ReportSection;
} // namespace vesk::report

namespace vesk {

struct LossAdjustmentResult;
struct StoredLossAdjustment;

// The loss adjustment of a miscellaneous, engineering or fire layout from what the report
// has stored, the figures its Assessment tab shows: on the repair basis (section of the
// Adj... fields) the loss assessed, the depreciation, salvage, net loss, under-insurance,
// excess and the net liability; on the total-loss basis (the Tl... fields) the same from the
// replacement value, its section printed only while the report's total loss is ticked.
class LossAdjustmentFigures
{
public:
    // A missing object raises 9 here, at the layout's load.
    LossAdjustmentFigures(const report::Report& layout, report::ReportSection& totalLoss);

    void formatRepairBasis() const;
    void formatTotalLossBasis() const;

private:
    using Value = std::function<QVariant(const StoredLossAdjustment&, const LossAdjustmentResult&)>;
    struct Figure
    {
        report::ReportObject* object;
        Value value;
    };

    static StoredLossAdjustment storedOf(const report::ReportObject& transactionno);
    static void fill(const StoredLossAdjustment& stored, const std::vector<Figure>& figures);

    report::ReportSection& m_totalLoss;
    const report::ReportObject& m_repairTransactionno;
    const report::ReportObject& m_totalLossTransactionno;
    std::vector<Figure> m_repair;
    std::vector<Figure> m_totalLossFigures;
};

} // namespace vesk
