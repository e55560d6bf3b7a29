#pragma once

#include "platform/db/Recordset.h"

#include <memory>
#include <vector>

namespace vesk {

// One table of a report window's records: the Recordsets tag its particulars rows name it
// by, and the table that holds one row per report under its Transactionno.
struct RecordTable
{
    QString tag;
    QString table;
};

// The rows of one report, opened for reading and writing and kept open for the life of its
// window: one record per table the window declares, the first the report's PolicyMaster
// row. A window may leave some closed (the tables of another mode).
class ReportRecords
{
public:
    // The window's tables, the first the one its heading values go to; tags and tables are
    // the window's own constants, never input.
    explicit ReportRecords(QList<RecordTable> tables);
    virtual ~ReportRecords() = default;
    ReportRecords(const ReportRecords&) = delete;
    ReportRecords& operator=(const ReportRecords&) = delete;

    // Opens the rows of the transaction number in the tables of the tags, in declared order;
    // each open record is closed first, and the tables of other tags stay closed.
    void openTags(qint32 transactionno, const QStringList& tags);
    // The same for every declared table.
    void openAll(qint32 transactionno);

    // The record of a particulars row's table tag (compared exactly); nullptr for a tag the
    // window does not declare.
    Recordset* byTag(const QString& tag);
    const Recordset* byTag(const QString& tag) const;

    // The table of a particulars row's table tag; empty for a tag the window does not declare.
    QString tableOf(const QString& tag) const;

    // The first table's record, where the heading values go.
    Recordset& main() { return *m_records.front(); }
    const Recordset& main() const { return *m_records.front(); }

    // The open records, in declared order.
    QList<Recordset*> openRecords();

    // Starts the row of the transaction number in every open record that holds none (a new
    // report, or a saved one that lacks a row), so that each table holds one row per report.
    void addMissingRows(qint32 transactionno);

private:
    QList<RecordTable> m_tables;
    std::vector<std::unique_ptr<Recordset>> m_records; // one per table, never moved
};

} // namespace vesk
