#pragma once

#include "billcheck/BillCheckTotals.h"
#include "printing/behaviours/PaintingSplitFigures.h"

#include <QString>
#include <array>
#include <vector>

namespace vesk::report {
class Report;
class ReportObject;
class ReportSection;
} // namespace vesk::report

namespace vesk {

// The summary of a bill-check layout (the part BillCheckSummary.vlay) from what the report
// has stored, the figures the Bill Check tab's Summary page shows: the parts, labour,
// depreciation, insured's share and total rows by class, the taxes added, the total, the
// add/less values and the net amount with its words, set on the part's Prepared fields. The
// estimate column holds the final report summary's estimates of parts and labour and their
// total, under the same captions (taxed while the bill check adds taxes).
class BillCheckSummaryFigures
{
public:
    enum Part { Heading, PartsRow, LabourRow, DepreciationRow, InsuredShareRow, TotalRow, Taxes, Net, PartCount };
    using Sections = std::array<QString, PartCount>;

    // The part's sections within one subreport, in Part order; a missing object or section
    // raises 9 here, at the layout's load.
    BillCheckSummaryFigures(const report::Report& layout, const QString& subreport, const Sections& sections);

    // The figures of one part's section; the heading, formatted first, reads the report's
    // totals for all of them. Without bill-check lines nothing of the summary prints.
    void format(Part part);
    // The painting split behind the labour row, in its section after the net amount.
    void formatSplit() const;
    const QString& splitSection() const { return m_splitSection; }

private:
    struct Row
    {
        report::ReportSection* section = nullptr;
        std::vector<report::ReportObject*> amounts; // estimate, glass, metal, rubber, fibre, labour
        report::ReportObject* caption = nullptr;
    };

    const report::ReportObject& m_transactionno;
    std::array<report::ReportSection*, PartCount> m_sections{};
    std::array<Row, TotalRow - PartsRow + 1> m_rows;
    report::ReportObject& m_taxes;
    report::ReportObject& m_beforeAddLess;
    report::ReportObject& m_net;
    report::ReportObject& m_netInWords;
    BillCheckTotals m_totals;
    bool m_applyTax = false;
    QString m_taxText;
    QString m_splitSection;
    PaintingSplitFigures m_split;
};

} // namespace vesk
