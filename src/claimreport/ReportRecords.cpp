/*
 * Keeps one recordset beside each declared table, the same index in both lists meaning the same
 * table. Records are opened on a transaction number first; the lookups by tag and the adding of
 * missing rows then work on what is open. Reopening reuses the same Recordset objects, so pointers
 * handed out earlier stay valid while this object lives.
 */
#include "claimreport/ReportRecords.h"

#include <utility>

namespace vesk {

namespace {

// A table name cannot be a bound parameter, so it is put into the SQL text; the transaction number
// is bound.
void openReportRow(Recordset& rs, const QString& table, qint32 transactionno)
{
    // The table name comes from the window's declared tables.
    Rssetopen(rs, QStringLiteral("SELECT %1.* FROM %1 WHERE %1.Transactionno = ?").arg(table), {transactionno});
}

} // namespace

ReportRecords::ReportRecords(QList<RecordTable> tables) : m_tables(std::move(tables))
{
    // main() takes the front record, which an empty list would not have.
    Q_ASSERT(!m_tables.isEmpty());
    for (qsizetype i = 0; i < m_tables.size(); ++i)
        m_records.push_back(std::make_unique<Recordset>());
}

void ReportRecords::openTags(qint32 transactionno, const QStringList& tags)
{
    // Goes by the declared tables, not by the tags passed in, so a tag that is not declared is
    // ignored.
    for (qsizetype i = 0; i < m_tables.size(); ++i) {
        if (tags.contains(m_tables[i].tag))
            openReportRow(*m_records[i], m_tables[i].table, transactionno);
        else
            m_records[i]->close();
    }
}

void ReportRecords::openAll(qint32 transactionno)
{
    QStringList tags;
    for (const RecordTable& table : m_tables)
        tags << table.tag;
    openTags(transactionno, tags);
}

Recordset* ReportRecords::byTag(const QString& tag)
{
    return const_cast<Recordset*>(std::as_const(*this).byTag(tag));
}

const Recordset* ReportRecords::byTag(const QString& tag) const
{
    // Should two tables share a tag, the first declared one is found.
    for (qsizetype i = 0; i < m_tables.size(); ++i)
        if (m_tables[i].tag == tag)
            return m_records[i].get();
    return nullptr;
}

QString ReportRecords::tableOf(const QString& tag) const
{
    for (const RecordTable& t : m_tables)
        if (t.tag == tag)
            return t.table;
    return {};
}

QList<Recordset*> ReportRecords::openRecords()
{
    QList<Recordset*> records;
    for (const std::unique_ptr<Recordset>& rs : m_records)
        if (rs->isOpen())
            records << rs.get();
    return records;
}

void ReportRecords::addMissingRows(qint32 transactionno)
{
    for (Recordset* rs : openRecords()) {
        if (rs->recordCount() > 0)
            continue;
        // Only the key is filled in here; the other fields are set and the row is written by the
        // save that follows.
        rs->addNew();
        rs->setValue(QStringLiteral("Transactionno"), transactionno);
    }
}

} // namespace vesk
