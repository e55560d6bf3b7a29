/*
 * Works out totals, running values and page values over one run of records. The constructor notes
 * the group fields in the order of the group headers; findGroups then marks, once, where each
 * record's group begins and ends at each level. value chooses the way: page scope adds up the
 * given rows afresh, a plain summary goes to total, and a running one extends a list of results
 * record by record. Totals and running results are remembered, so the records must not change
 * during the object's life.
 */
#include "platform/reportengine/RecordSummaries.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/FormulaValues.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportErrors.h"

namespace vesk::report {

RecordSummaries::RecordSummaries(const ReportDocument& document, const RecordStore& rows, RowValue rowValue)
    : m_document(document)
    , m_rows(rows)
    , m_rowValue(std::move(rowValue))
{
    for (const auto& section : document.sections())
        if (section->kind() == SectionKind::GroupHeader) {
            // Position in this list is the group level, so both lists are filled together and
            // share one index; 0 is the outermost group.
            m_groupFields << section->groupField().toLower();
            m_groupColumns.push_back(rows.columnOf(section->groupField()));
        }
}

int RecordSummaries::groupLevel(const QString& field) const
{
    const int level = int(m_groupFields.indexOf(field.toLower()));
    if (level < 0)
        throw VeskError(ReportErrNo::NoSuchItem,
                        QStringLiteral("Layout %1 has no group of %2").arg(m_document.name(), field));
    return level;
}

void RecordSummaries::findGroups()
{
    // Starts that are already filled mean the work is done; without groups there is nothing to
    // mark.
    if (!m_groupStarts.empty() || m_groupFields.isEmpty())
        return;
    const size_t n = m_rows.size();
    m_groupStarts.assign(size_t(m_groupFields.size()), std::vector<size_t>(n, 0));
    m_groupEnds.assign(size_t(m_groupFields.size()), std::vector<size_t>(n, n));
    for (size_t i = 1; i < n; ++i) {
        bool changed = false;
        for (size_t level = 0; level < size_t(m_groupFields.size()); ++level) {
            const int column = m_groupColumns[level];
            // Once an outer level has changed, changed stays true for the levels inside it, so an
            // inner group breaks even when its own value is the same. A negative column never
            // breaks a group by itself.
            changed = changed || (column >= 0 && !m_rows.sameGroup(i, i - 1, column));
            m_groupStarts[level][i] = changed ? i : m_groupStarts[level][i - 1];
        }
    }
    // Ends are filled from the last record back: a record with the same start as the next one
    // takes its end. Starts 0, 0, 2 give ends 2, 2, 3.
    for (size_t level = 0; level < m_groupStarts.size(); ++level)
        for (size_t i = n; i-- > 0;)
            if (i + 1 < n && m_groupStarts[level][i + 1] == m_groupStarts[level][i])
                m_groupEnds[level][i] = m_groupEnds[level][i + 1];
            else
                m_groupEnds[level][i] = i + 1;
}

QVariant RecordSummaries::total(const SummaryCall& call, size_t from, size_t to)
{
    const auto key = std::make_pair(call.value, from);
    const auto found = m_totals.find(key);
    if (found != m_totals.end())
        return found->second;
    SummaryAccumulator accumulator(call.operation);
    for (size_t i = from; i < to; ++i)
        accumulator.add(m_rowValue(*call.value, i));
    return m_totals.emplace(key, accumulator.result()).first->second;
}

QVariant RecordSummaries::value(const SummaryCall& call, size_t row, const std::vector<size_t>& pageRows)
{
    // The level is looked up before the check for empty records, so an unknown group field raises
    // its error even then.
    const int level = call.scope == SummaryScope::Group ? groupLevel(call.groupField) : -1;
    if (call.scope == SummaryScope::Page) {
        SummaryAccumulator accumulator(call.operation);
        for (size_t i : pageRows)
            if (!call.running || i <= row)
                accumulator.add(m_rowValue(*call.value, i));
        return accumulator.result();
    }
    findGroups();
    if (m_rows.empty())
        return SummaryAccumulator(call.operation).result();
    // A row past the end counts as the last record, which keeps the look-ups below within range.
    row = std::min(row, m_rows.size() - 1);
    if (!call.running) {
        if (level < 0)
            return total(call, 0, m_rows.size());
        return total(call, m_groupStarts[size_t(level)][row], m_groupEnds[size_t(level)][row]);
    }
    auto found = m_running.find(call.value);
    if (found == m_running.end())
        found = m_running.emplace(call.value, Running{SummaryAccumulator(call.operation), {}}).first;
    Running& running = found->second;
    // Results are added only up to the row asked for, and an earlier row is answered from the
    // list. With groups starting at 0 and 2, a sum over 1, 2, 3 gives 1, 3, 3.
    while (running.results.size() <= row) {
        const size_t i = running.results.size();
        if (level >= 0 && m_groupStarts[size_t(level)][i] == i)
            running.accumulator = SummaryAccumulator(call.operation);
        running.accumulator.add(m_rowValue(*call.value, i));
        running.results.push_back(running.accumulator.result());
    }
    return running.results[row];
}

} // namespace vesk::report
