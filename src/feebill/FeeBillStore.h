#pragma once

#include "common/RowRewrite.h"
#include "feebill/BillTable.h"

#include <QHash>
#include <QSet>

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

class Recordset;

// The bill's header fields on the report's PolicyMaster row, as the boxes show them.
struct BillHeader
{
    QString serviceTax;  // Servicetax
    QString rate;        // ST
    QString photoNo;     // PhotoNo
    QString photoRate;   // PhotoRate
    QString assessed;    // Assessed
    QString estimate;    // Estimate
    QString billTo;      // Billto, rich text
    bool onTotal = false; // ONPFTB
    bool received = false; // RecivedFrom
    QString totalFees;   // Totalfees, written only
};

// The bill's sub-totals some windows store with the header: lines 2, 3, 4 and 5.
struct BillSubTotals
{
    QString travelling;
    QString photo;
    QString halting;
    QString other;
};

// The SQL of the fee bill: its expense rows and lines as rows of cell texts in grid
// column order, the template, the earlier values of the drop-downs, the addressee.
class FeeBillStore
{
public:
    // The report's rows in the order they were added; an expense row's column 0 is its
    // position, a line's its Sequence. Empty fields give empty cells.
    static QList<QStringList> rows(const BillTable& table, qint32 transactionno);
    // Stores the row (updating it by its key, else adding it) and returns its key; a row
    // never stored whose amount reads as 0 is skipped (0 returned). An empty cell is stored
    // as NULL, a travel date that is not a date is refused (13).
    static qint64 saveRow(const BillTable& table, qint32 transactionno, const QStringList& cells);
    // Whether saveRow would pass by a row that holds what the user typed: never stored, and
    // its amount reads as 0.
    static bool passedBy(const BillTable& table, const QStringList& cells);
    // saveRow for many rows of one table in turn, the report's stored rows read in one
    // statement at the first row that has a key.
    class RowBatch
    {
    public:
        RowBatch(const BillTable& table, qint32 transactionno);
        const BillTable& table() const { return m_table; }
        qint64 save(const QStringList& cells);

    private:
        const BillTable& m_table;
        qint32 m_transactionno;
        RowRewrite m_rewrite;
        QHash<qint64, QVariantList> m_held;
        QSet<qint64> m_saved;
        bool m_read = false;
    };
    static void deleteRow(const BillTable& table, qint64 key);
    // Every value the field holds over all reports, once each, sorted.
    static QStringList earlierValues(const BillTable& table, const QString& field);
    // The bill lines of a new bill from BillShowMaster, in the order of ShowId (key empty).
    static QList<QStringList> templateLines();

    // The addressee from the insurer and its office, the same in every host: company name;
    // both address lines; division and office code; city; lines joined by CR LF. Empty when
    // the office is gone.
    static QString billTo(qint32 companyCode, qint32 officeKey);

    static BillHeader header(const Recordset& policy);
    // Sets the header fields (and the sub-totals when given) on the record and updates it.
    static void writeHeader(Recordset& policy, const BillHeader& header, const BillSubTotals* subTotals);
};

} // namespace vesk
