#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace vesk {

struct AssessmentTotals;

// The excesses stored with the report that the net amount takes off.
struct StoredExcess
{
    double lessExcess = 0;     // PolicyMaster.LessExcess
    double valontryExcess = 0; // FinalSheet2.ValontryExcess
    double imposedExcess = 0;  // FinalSheet2.ImposedExcess
};

// The figures of an assessment handed to the report's first page (rows by field name) and
// to the fee bill's Estimate and Assessed boxes.
struct NetTotals
{
    QList<QPair<QString, QString>> fields; // first-page field name, value text
    double assessedTotal = 0;              // astot
    double net = 0;                        // netto: astot less depreciation and the excesses
    QString estimateBox;                   // "#00.00"
    QString assessedBox;                   // "#00.00"

    static NetTotals compute(const AssessmentTotals& totals, const StoredExcess& excess);
};

} // namespace vesk
