#pragma once

#include "assessment/AssessmentLine.h"
#include "assessment/TaxRow.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace vesk {

class Recordset;

// The SQL of a report's assessment lines (Assessment) and of the tax set they take their
// default tax from (AssTaxTran).
namespace AssessmentStore {

// The report's lines of one sheet (main or addendum), for writing: the sheet's row set.
void openSheet(Recordset& rs, qint32 transactionno, bool addendum);

// Stores a line through the sheet's row set: the row of its Auttran, or a new row when it
// has none (or its row is gone). Every field the sheet keeps is written. Returns the key.
qint64 saveLine(Recordset& rs, qint32 transactionno, const AssessmentLine& line);

// Rewrites the long description of a stored line.
void saveDescription(Recordset& rs, qint64 auttran, const QString& description);

// Deletes the stored line of the key and reads the sheet again.
void deleteLine(Recordset& rs, qint64 auttran);

// The highest serial number of the report's lines of a sub-group, main and addendum
// together; 0 when there is none.
int highestSerial(qint32 transactionno, qint32 subgroupcode);

// The lines of one sheet of a report in sheet order (group, sub-group, serial); a line
// whose sub-group no longer exists is left out.
std::vector<AssessmentLine> loadSheet(qint32 transactionno, bool addendum);

// The same lines taken from the sheet's row set (openSheet) instead of read again; the
// row set is left at its end.
std::vector<AssessmentLine> sheetLines(Recordset& rs);

// A count that moves with every row written on the shared connection.
qint64 writeCount();

// The report's tax kind of a type, from its stored tax set (TaxStore).
using TaxKind = TaxRow;
bool hasTaxSet(qint32 transactionno);
std::optional<TaxKind> reportTax(qint32 transactionno, qint32 taxType);

// Every sub-group: key, group and the heading "SubgroupName Sparlab", by key.
struct SubGroup
{
    qint32 subgroupcode = 0;
    qint32 groupcode = 0;
    QString heading;
};
QList<SubGroup> subGroups();
// The keyed list notation of the sub-groups ("#1;Spares (SPARE PART)|...").
QString subGroupList(const QList<SubGroup>& groups);

// The distinct part and labour names, and every remark with its "Is Delete" flag, in
// name order.
QStringList partNames();
struct RemarkFlag
{
    QString remark;
    bool delitm = false;
};
QList<RemarkFlag> remarks();

} // namespace AssessmentStore
} // namespace vesk
