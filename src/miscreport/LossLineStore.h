#pragma once

#include <QList>
#include <QStringList>

namespace vesk {

// The loss lines of a miscellaneous, engineering or fire report (MMEEBAssessment), as the
// cells of the loss-line grid: srno, description, claimed, assessed, depreciable, the
// description's rich text and the line's ID.
namespace LossLineStore {

// The report's lines in line-number order; an amount without value reads as empty text.
QList<QStringList> lines(qint32 transactionno);
// Writes a line (a new one when its ID cell is empty) and returns its ID; the amounts are
// their cells' leading numbers. Inside the caller's transaction.
qint64 saveLine(qint32 transactionno, int policyCode, const QStringList& cells);
// Deletes the stored line, in a transaction of its own.
void deleteLine(qint64 id);

} // namespace LossLineStore

} // namespace vesk
