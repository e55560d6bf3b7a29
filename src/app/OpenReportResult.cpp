#include "app/OpenReportResult.h"

#include "app/OpenReportQuery.h"
#include "common/TextMatch.h"
#include "platform/db/FastQuery.h"

namespace vesk {

void OpenReportResult::clear()
{
    m_fields.clear();
    m_fieldCount = 0;
    m_cells.clear();
    m_keyText.resize(0); // keeps its room for the next read
    m_keyEnd.clear();
    m_hasKey.clear();
    m_keyed = false;
    m_matched.clear();
    m_word.clear();
    m_lookedAt = 0;
}

void OpenReportResult::read(Connection& db, const OpenReportQuery::ListQuery& query)
{
    clear();
    // Long lists are read straight from SQLite's statement: the driver's per-value variants
    // cost more than the query itself.
    FastQuery rows(db, query.sql, query.params);
    m_keyed = query.keyed;
    m_fields = rows.fields();
    if (m_keyed)
        m_fields.removeLast();
    m_fieldCount = int(m_fields.size());
    m_cells.reserve(4096);
    while (rows.next()) {
        for (int f = 0; f < m_fieldCount; ++f)
            m_cells.push_back(rows.text(f));
        const bool hasKey = !m_keyed || !rows.isNull(m_fieldCount);
        if (m_keyed && hasKey)
            m_keyText += TextMatch::matchForm(rows.text(m_fieldCount));
        m_keyEnd.push_back(m_keyText.size());
        m_hasKey.push_back(hasKey);
    }
    matchAll();
}

void OpenReportResult::matchAll()
{
    m_matched.clear();
    m_matched.reserve(m_keyEnd.size());
    for (int r = 0; r < rowsRead(); ++r)
        if (m_hasKey[size_t(r)])
            m_matched.push_back(r);
    m_word.clear();
    m_lookedAt = rowsRead();
}

QStringView OpenReportResult::key(int row) const
{
    const qsizetype start = row > 0 ? m_keyEnd[size_t(row - 1)] : 0;
    return QStringView(m_keyText).mid(start, m_keyEnd[size_t(row)] - start);
}

void OpenReportResult::match(const QString& word)
{
    if (!m_keyed)
        return;
    const QString form = TextMatch::matchForm(word);
    // Rows that lack a part of the word lack the whole: the rows matched before suffice.
    const bool narrowing = TextMatch::holds(form, m_word);
    if (!narrowing)
        matchAll();
    m_lookedAt = count();
    std::vector<int> kept;
    kept.reserve(m_matched.size());
    for (const int r : m_matched)
        if (TextMatch::holds(key(r), form))
            kept.push_back(r);
    m_matched.swap(kept);
    m_word = form;
}

} // namespace vesk
