#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace vesk {
class Connection;
}

// The SQL of the receipt window: the outstanding bills, the bill lines' received amounts,
// the receipts with the marks they leave on their reports, and the register's search.
// Every write that touches more than one row runs in one transaction.
namespace vesk::ReceiptStore {

// Rows of a list as texts, headed by their field names.
struct Rows
{
    QStringList fields;
    QList<QStringList> rows;
};

// A list's query: its SQL and bound values.
struct Query
{
    QString sql;
    QVariantList params;
};

// The columns of the outstanding-bills list, in order; column 0 is Transactionno.
const QStringList& unpaidColumns();
// The columns of the register, Receipt's fields in storage order.
const QStringList& registerColumns();

// The reports whose bill is outstanding (Reciptno 0) with an office and an insurer on file,
// in the database's order; a ReceiptList searches them.
Rows unpaidReports();
// The query unpaidReports reads.
Query unpaidListQuery();
// SQLite's own search of the same rows: those whose column (one of unpaidColumns) contains
// the word; every row for an empty word. An unknown column is refused with 3265.
Query unpaidQuery(const QString& column, const QString& word);

// Every receipt, the dates as they are shown, "dd/mm/yyyy"; a ReceiptList searches them.
Rows receipts();
// The same, read on that connection.
Rows receipts(Connection& connection);
// SQLite's own search of the same rows: those whose column (one of registerColumns)
// contains the word, all of them for an empty word.
Query receiptsQuery(const QString& column, const QString& word);

// The reports a receipt settled: Transactionno, INSURED, PolicyNo, PolicyCode, Reporttext,
// Reciptno, Servicetax, Totalfees.
Rows receiptReports(qint64 receiptNo);

struct BillLine
{
    qint64 billid = 0;
    QString sequence;
    QString heading;
    QString amount;
    QString field1;
    QString groupFields;
    QString receiptFee; // empty when none is stored
};

QList<BillLine> billLines(qint32 transactionno);

// Stores the amount received against one bill line.
void storeLineReceipt(qint64 billid, double amount);
// Takes back the amounts received against every line of the reports.
void clearLineReceipts(const QList<qint32>& transactionnos);

struct Receipt
{
    qint64 number = 0; // 0 for a receipt not yet stored
    QDate receiptDate;
    // The amounts as typed or shown, read by their leading number when stored; empty for
    // an empty stored field.
    QString received;
    QString tds;
    QString surveyFee;
    QString serviceTax;
    QString cheque;
    QString bank;
    QDate chequeDate;
};

// Stores the receipt (a new row for number 0, else that row) and marks its reports paid
// with its number, in one transaction; returns the receipt's number.
qint64 saveReceipt(const Receipt& receipt, const QList<qint32>& reports);

// The stored receipt; none when there is no such row.
std::optional<Receipt> loadReceipt(qint64 number);

// Takes a report off its receipt: outstanding again, its lines' received amounts back to 0.
void releaseReport(qint32 transactionno);

// Deletes the receipt; its reports become outstanding again, their lines' received amounts
// stay. One transaction.
void deleteReceipt(qint64 number);

} // namespace vesk::ReceiptStore

namespace vesk::ReceiptStore {

// The kind (PolicyHeading.Shiftto) of the report's heading; none when the report or its
// heading is not on file.
std::optional<QString> reportKind(qint32 transactionno);

} // namespace vesk::ReceiptStore
