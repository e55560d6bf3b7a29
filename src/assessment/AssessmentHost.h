#pragma once

#include <QList>
#include <QtGlobal>

namespace vesk {

class Recordset;

// What an assessment sheet needs of the window that shows it: the report's numbers and
// state, the report's open records, and the work of other tabs that follows a change.
class AssessmentHost
{
public:
    virtual ~AssessmentHost() = default;

    virtual qint32 transactionno() const = 0;
    virtual qint32 model() const = 0;  // the report's vehicle model number
    virtual int intDep() const = 0;    // the metal depreciation percent
    virtual bool isNewReport() const = 0;

    // The report's open PolicyMaster and FinalSheet2 records.
    virtual Recordset& policyRecord() = 0;
    virtual Recordset& finalPage2Record() = 0;

    // After a stored row: the sheet's heading text goes into the report's record.
    virtual void saveHeading() = 0;
    // After a stored estimate: the estimate sums per group go into the report's record.
    virtual void saveEstimateTotals() = 0;
    // After a cell commit stored an estimate: the same, unless the totals that follow the
    // commit store them from the sums they read.
    virtual void estimateCommitted() { saveEstimateTotals(); }
    // The summary and totals grids from the stored rows.
    virtual void fillTotals() = 0;
    // The same after the sheet stored or deleted these lines (by Auttran) and nothing else.
    virtual void linesChanged(const QList<qint64>& auttrans)
    {
        Q_UNUSED(auttrans);
        fillTotals();
    }
    // A report without a tax set gets its set from the tax kinds before a row takes its tax.
    virtual void saveTaxSet() = 0;
    // An add/less value was stored under its field name: the totals line and the loss basis
    // linked to it follow.
    virtual void addLessStored(const QString& fieldName, double value) = 0;
};

} // namespace vesk
