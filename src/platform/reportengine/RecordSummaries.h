#pragma once

#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/SummaryFunction.h"

#include <functional>
#include <map>
#include <vector>

namespace vesk::report {

class ReportDocument;

// The summaries over one run of a document's records (the main report's, or those of one
// subreport run). The records are all read before formatting, so the total of a group or
// of the report is known in its header already. Groups nest as the document's group
// headers do: a change of an outer group's field closes the inner groups too.
class RecordSummaries
{
public:
    // The value a summary collects from one record.
    using RowValue = std::function<QVariant(const FormulaNode& value, size_t row)>;

    RecordSummaries(const ReportDocument& document, const RecordStore& rows, RowValue rowValue);

    // The summary as seen from the record being formatted; pageRows are the records placed
    // on the page so far (page scope). A group field the document does not group by raises 9.
    QVariant value(const SummaryCall& call, size_t row, const std::vector<size_t>& pageRows);

private:
    struct Running
    {
        SummaryAccumulator accumulator;
        std::vector<QVariant> results; // after each record
    };

    int groupLevel(const QString& field) const;
    void findGroups();
    QVariant total(const SummaryCall& call, size_t from, size_t to);

    const ReportDocument& m_document;
    const RecordStore& m_rows;
    RowValue m_rowValue;
    QStringList m_groupFields;                       // outermost first, lower case
    std::vector<int> m_groupColumns;                 // their columns in the records
    std::vector<std::vector<size_t>> m_groupStarts;  // per level, per record: its group's first record
    std::vector<std::vector<size_t>> m_groupEnds;    // per level, per record: one past its group's last
    std::map<std::pair<const FormulaNode*, size_t>, QVariant> m_totals;
    std::map<const FormulaNode*, Running> m_running;
};

} // namespace vesk::report
