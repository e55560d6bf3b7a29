#include "app/OpenReportResult.h"

#include "app/OpenReportQuery.h"
#include "common/TextMatch.h"
#include "platform/db/FastQuery.h"

#include <numeric>

namespace vesk {

void OpenReportResult::clear()
{
    m_keys.clear();
    m_keyText.resize(0); // keeps its room for the next read
    m_keyEnd.clear();
    m_keyed = false;
    m_steps.assign(1, Step{});
    m_lookedAt = 0;
}

void OpenReportResult::read(Connection& db, const OpenReportQuery::ListQuery& query)
{
    clear();
    // Long lists are read straight from SQLite's statement: the driver's per-value variants
    // cost more than the query itself.
    FastQuery rows(db, query.sql, query.params);
    m_keyed = query.keyed;
    m_keys.reserve(4096);
    while (rows.next()) {
        m_keys.push_back(rows.value(0).toLongLong());
        if (m_keyed) {
            m_keyText += TextMatch::matchForm(rows.text(1));
            m_keyEnd.push_back(m_keyText.size());
        }
    }
    std::vector<int>& all = m_steps.front().rows;
    all.resize(m_keys.size());
    std::iota(all.begin(), all.end(), 0);
    m_lookedAt = rowsRead();
}

QStringView OpenReportResult::searched(int row) const
{
    const qsizetype start = row > 0 ? m_keyEnd[size_t(row - 1)] : 0;
    return QStringView(m_keyText).mid(start, m_keyEnd[size_t(row)] - start);
}

void OpenReportResult::match(const QString& word)
{
    if (!m_keyed)
        return;
    const QString form = TextMatch::matchForm(word);
    // Rows that lack a part of the word lack the whole: the rows of the longest word before
    // that the word holds suffice.
    size_t base = m_steps.size() - 1;
    while (base > 0 && !TextMatch::holds(form, m_steps[base].word))
        --base;
    m_steps.resize(base + 1);
    if (m_steps[base].word == form) {
        m_lookedAt = 0;
        return;
    }
    const std::vector<int>& from = m_steps[base].rows;
    m_lookedAt = int(from.size());
    Step next{form, {}};
    for (const int r : from)
        if (TextMatch::holds(searched(r), form))
            next.rows.push_back(r);
    m_steps.push_back(std::move(next));
}

} // namespace vesk
