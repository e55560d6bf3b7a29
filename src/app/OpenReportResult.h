#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vesk {

class Connection;

namespace OpenReportQuery {
struct ListQuery;
}

// The rows of one Open Report list, read once, and the rows of it that hold a search word.
// A word that extends the last one is looked for in the rows it matched, any other word in
// every row read; both keep the list's order.
class OpenReportResult
{
public:
    // Reads the rows of a searchable query (OpenReportQuery::searchableQuery); all match.
    void read(Connection& db, const OpenReportQuery::ListQuery& query);
    void clear();

    const QStringList& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    int rowsRead() const { return int(m_keyEnd.size()); }

    // Narrows to the rows that hold the word; a list that is not searched keeps every row.
    void match(const QString& word);
    int count() const { return int(m_matched.size()); }
    // A shown field of the matched row with the index.
    const QString& text(int row, int field) const
    {
        return m_cells[size_t(m_matched[size_t(row)]) * size_t(m_fieldCount) + size_t(field)];
    }
    // How many rows the last match looked at (the whole list or the rows matched before).
    int rowsLookedAt() const { return m_lookedAt; }

private:
    void matchAll();

    QStringList m_fields;
    int m_fieldCount = 0;
    std::vector<QString> m_cells; // shown fields, row after row
    // The searched text of each row in TextMatch's form, one after the other in one string:
    // row r's ends at m_keyEnd[r]. Hundreds of thousands of small strings made and freed at
    // every read cost the next reads more than the texts themselves.
    QString m_keyText;
    std::vector<qsizetype> m_keyEnd;
    std::vector<bool> m_hasKey; // false where that text is Null: no word finds the row
    QStringView key(int row) const;
    bool m_keyed = false;
    std::vector<int> m_matched;
    QString m_word; // in TextMatch's form
    int m_lookedAt = 0;
};

} // namespace vesk
