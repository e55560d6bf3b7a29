/*
 * Holds one list in memory and answers searches from it, reading again only when the database
 * stamp has moved or the rows were dropped. The rows come either from the reader given at
 * construction or ready-made through adopt. Each column's comparison texts are built at its first
 * search and live as long as the rows they were made from.
 */
#include "receipts/ReceiptList.h"

#include "common/TextMatch.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"

namespace vesk {

ReceiptList::ReceiptList(std::function<ReceiptStore::Rows()> read) : m_read(std::move(read))
{
}

void ReceiptList::forget()
{
    m_haveRows = false;
    m_all = {};
    m_folded.clear();
}

void ReceiptList::adopt(ReceiptStore::Rows rows, const DataStamp& stamp)
{
    forget();
    m_all = std::move(rows);
    m_stamp = stamp;
    // One empty slot per field, since foldedColumn indexes by column and at() throws beyond the
    // size.
    m_folded.resize(size_t(m_all.fields.size()));
    m_haveRows = true;
}

void ReceiptList::readIfChanged()
{
    if (m_haveRows && dataStamp(DbCon()) == m_stamp)
        return;
    forget();
    m_all = m_read();
    m_stamp = dataStamp(DbCon());
    m_folded.resize(size_t(m_all.fields.size()));
    m_haveRows = true;
}

const std::vector<QString>& ReceiptList::foldedColumn(int column)
{
    std::vector<QString>& folded = m_folded.at(size_t(column));
    // An empty slot means not built yet, unless the list itself has no rows.
    if (folded.empty() && !m_all.rows.isEmpty()) {
        folded.reserve(size_t(m_all.rows.size()));
        for (const QStringList& row : std::as_const(m_all.rows))
            folded.push_back(TextMatch::matchForm(row.at(column)));
    }
    return folded;
}

ReceiptStore::Rows ReceiptList::search(const QString& column, const QString& word)
{
    readIfChanged();
    qsizetype col = -1;
    for (qsizetype c = 0; c < m_all.fields.size() && col < 0; ++c)
        if (m_all.fields.at(c).compare(column, Qt::CaseInsensitive) == 0)
            col = c;
    // Checked before the empty word returns, so an unknown column is refused even when every row
    // is wanted.
    if (col < 0)
        throw VeskError(ErrNo::FieldNotFound, QStringLiteral("Item not found in this collection."));

    ReceiptStore::Rows found;
    found.fields = m_all.fields;
    if (word.isEmpty()) {
        found.rows = m_all.rows;
        return found;
    }
    const QString wordForm = TextMatch::matchForm(word);
    const std::vector<QString>& folded = foldedColumn(int(col));
    for (qsizetype r = 0; r < m_all.rows.size(); ++r) {
        if (TextMatch::holds(folded.at(size_t(r)), wordForm))
            found.rows << m_all.rows.at(r);
    }
    return found;
}

} // namespace vesk
