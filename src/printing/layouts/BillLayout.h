#pragma once

#include "platform/reportengine/Report.h"
#include "printing/behaviours/BillCheckSummaryFigures.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

namespace vesk {

// What the bill-check, fee-bill and letter layouts do while they format, wired by name when
// the layout is made (a misspelt name fails then): the letterhead pairs, amounts in words, and
// subreport headings and totals that print only when the subreport has rows. Objects are
// named within their subreport; an empty subreport name is the main report.
class BillLayout : public report::Report
{
public:
    using Report::Report;

protected:
    // The letterhead's left and right blocks side by side, each in its half as the letterhead
    // editor shows them; the left one alone takes the whole width when the right one holds no
    // text. alone is a Prepared field that the pair decides by.
    void addHeadingPair(const QString& section, const QString& subreport, const QString& left, const QString& right,
                        const QString& alone);
    // The bill check's summary (the part BillCheckSummary.vlay) in its sections of the subreport.
    void addBillCheckSummary(const QString& subreport, const BillCheckSummaryFigures::Sections& sections);
    void addAmountInWords(const QString& section, const QString& subreport, const QString& amount, const QString& text);
    // The section prints only when its count object (a count of the subreport's rows) is above 0.
    void addShownWithRows(const QString& section, const QString& subreport, const QString& rowCount);
    // Another handler of the section; the section's handlers run in the order added.
    void addFormat(const QString& section, std::function<void()> handler);

private:
    QHash<QString, std::vector<std::function<void()>>> m_handlers;
};

} // namespace vesk
