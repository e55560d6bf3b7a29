#pragma once

#include <QString>
#include <vector>

namespace vesk {

class Connection;
class FastQuery;

namespace OpenReportQuery {
struct ListQuery;
}

// The rows of one Open Report list by their keys, read once, and the rows of it that hold a
// search word. A word looks at the rows of the longest word before it that it holds (each
// word's rows are kept while the word is extended), so a key typed or taken back costs what
// it changes, not what the list holds; all keep the list's order.
class OpenReportResult
{
public:
    // Reads the keys of a searchable query (OpenReportQuery::searchableQuery); all match.
    void read(Connection& db, const OpenReportQuery::ListQuery& query);
    void clear();

    bool keyed() const { return m_keyed; }
    int rowsRead() const { return int(m_keys.size()); }
    qint64 keyAt(int readRow) const { return m_keys[size_t(readRow)]; }

    // Narrows to the rows that hold the word; a list that is not searched keeps every row.
    void match(const QString& word);
    int count() const { return int(matched().size()); }
    // The key of the matched row with the index.
    qint64 key(int row) const { return m_keys[size_t(matched()[size_t(row)])]; }
    // How many rows the last match looked at (the whole list, the rows of a word before, or
    // none when the word was matched before).
    int rowsLookedAt() const { return m_lookedAt; }

private:
    struct Step
    {
        QString word; // in TextMatch's form
        std::vector<int> rows;
    };
    QStringView searched(int row) const;
    const std::vector<int>& matched() const { return m_steps.back().rows; }

    std::vector<qint64> m_keys;
    // The searched text of each row in TextMatch's form, one after the other in one string:
    // row r's ends at m_keyEnd[r]. Hundreds of thousands of small strings made and freed at
    // every read cost the next reads more than the texts themselves.
    QString m_keyText;
    std::vector<qsizetype> m_keyEnd;
    bool m_keyed = false;
    // The whole list first, then each word that narrowed the one before it.
    std::vector<Step> m_steps{Step{}};
    int m_lookedAt = 0;
};

} // namespace vesk
