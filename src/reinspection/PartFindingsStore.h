#pragma once

#include <QList>
#include <QString>

namespace vesk {

// The parts checked at a re-inspection (Reinspectionpartdetails) and the parts a final
// report assessed, as the findings grid holds them.
namespace PartFindingsStore {

inline constexpr int PartNameSize = 50; // Reinspectionpartdetails.partname

struct Finding
{
    QString srno;
    QString partname;
    bool replaced = true;
    bool salvageAvailable = true;
    QString remark;
    qint64 rentrnid = 0; // 0 while the row has no record
};

// The stored rows of a report, in the order they were added.
QList<Finding> stored(qint32 transactionno);
// The spare parts of a final report's assessment that are not deleted, in the sheet's
// order (group, sub-group, serial): each replaced, its salvage not noted, not yet stored.
QList<Finding> fromFinalAssessment(qint32 finalTransactionno);

// Stores the row under the report and answers its record number: a row without a number,
// or whose record is gone, becomes a new record; the part name is cut to its field's size.
// Runs inside the caller's transaction.
qint64 store(qint32 transactionno, const Finding& finding);
void remove(qint64 rentrnid);

// The editable drop-downs of the part name and remark columns: the distinct names of the
// parts and labour master and the distinct assessment remarks, sorted.
QString partNameList();
QString remarkList();

} // namespace PartFindingsStore

} // namespace vesk
