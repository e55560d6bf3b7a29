#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// Deleting a saved report from the Open Report window.
namespace ReportDeletion {

// The first of the tables whose rows keep a report from being deleted (assessment lines,
// re-inspection and theft-opinion records, narrative lines) that holds a row of the
// report; empty when none does.
QString tableInUse(qint32 transactionno);

// The tables of the database that carry a Transactionno column.
QStringList reportTables();

// Deletes every row of the report, in every table that carries its Transactionno, in one
// transaction. Returns the number of rows deleted.
int deleteReport(qint32 transactionno);

} // namespace ReportDeletion

} // namespace vesk
