/*
 * Builds the SQL for the outstanding bills and the receipt register, returns the results as rows
 * of display text, and writes receipts. Each list is described by one column table, from which the
 * select list, the searchable names and the single-precision flags are all taken. Writes that
 * belong together share one transaction: saving stores the receipt and marks its reports, while
 * releasing a report or deleting a receipt sets those marks back to 0. A report with Reciptno 0
 * counts as waiting for a receipt, which is what links these writes to the outstanding list.
 */
#include "receipts/ReceiptStore.h"

#include "common/RowWrite.h"
#include "common/TextMatch.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/ColumnTexts.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <sqlite3.h>
#include <vector>

namespace vesk::ReceiptStore {

namespace {

// The name is both the alias in the SELECT and the field name a search is given; the expression is
// what SQL reads and compares. A column added to a table therefore appears in the list and becomes
// searchable at once.
struct ListColumn
{
    const char* name;
    const char* expression;
    bool single = false; // a single-precision amount, shown in its plain text
};

// The outstanding-bills list: each column with the table it comes from.
constexpr ListColumn UnpaidList[] = {
    {"Transactionno", "p.Transactionno"}, {"Reporttext", "p.Reporttext"},   {"Subject", "p.Subject"},
    {"INSURED", "p.INSURED"},             {"PolicyNo", "p.PolicyNo"},       {"Reciptno", "p.Reciptno"},
    {"Servicetax", "p.Servicetax", true},       {"Totalfees", "p.Totalfees", true},     {"BranchCode", "s.BranchCode"},
    {"BranchAddress1", "s.BranchAddress1"}, {"City", "s.City"},             {"CompanyName", "m.CompanyName"},
};

// The register: Receipt's fields in storage order, the dates in the form shown.
constexpr ListColumn RegisterList[] = {
    {"Reciptno", "Reciptno"},
    {"Receiptdate", "COALESCE(strftime('%d/%m/%Y', Receiptdate), Receiptdate)"},
    {"RecivedAmount", "RecivedAmount"},
    {"TDS", "TDS", true},
    {"SurveyFee", "SurveyFee", true},
    {"Servicetax", "Servicetax", true},
    {"tedper", "tedper", true},
    {"Chno", "Chno"},
    {"Accountname", "Accountname"},
    {"Chdate", "COALESCE(strftime('%d/%m/%Y', Chdate), Chdate)"},
};

// Takes the array by reference so that its length is known at compile time and no count has to be
// kept beside the table.
template <std::size_t N>
QStringList namesOf(const ListColumn (&list)[N])
{
    QStringList names;
    for (const ListColumn& c : list)
        names << QLatin1String(c.name);
    return names;
}

// Gives items such as "p.Servicetax AS Servicetax". The alias makes the result's field names equal
// the table's names, which searches go by.
template <std::size_t N>
QString selectList(const ListColumn (&list)[N])
{
    QStringList items;
    for (const ListColumn& c : list)
        items << QLatin1String(c.expression) + QStringLiteral(" AS ") + QLatin1String(c.name);
    return items.join(QStringLiteral(", "));
}

// The caller's column name is only compared, and what enters the SQL is the expression from the
// table. A name not in the table throws instead of producing a query.
template <std::size_t N>
QString expressionOf(const ListColumn (&list)[N], const QString& column)
{
    for (const ListColumn& c : list)
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(c.expression);
    throw VeskError(ErrNo::FieldNotFound, QStringLiteral("Item not found in this collection."));
}

// A null amount shows as an empty cell, not as zero.
QString singleCell(const FastQuery& query, int column)
{
    return query.isNull(column) ? QString() : singleText(float(query.value(column).toDouble()));
}

// Follows the table's order, as selectList does, so flag c belongs to result column c.
template <std::size_t N>
QList<bool> singleColumns(const ListColumn (&list)[N])
{
    QList<bool> single;
    for (const ListColumn& c : list)
        single << c.single;
    return single;
}

// Has the double-to-text form that ColumnTexts::number is handed as its converter.
QString singleOf(double value)
{
    return singleText(float(value));
}

// singleCell's text, a repeated amount written once.
QString singleCell(const FastQuery& query, int column, ColumnTexts& texts)
{
    // SQLite keeps the storage class per value, not per column, so one amount column can hold
    // integers in some rows and floats in others. Both go through the shared texts as doubles;
    // nulls and stored text take the plain route.
    switch (query.storageClass(column)) {
    case SQLITE_INTEGER:
        return texts.number(double(query.whole(column)), singleOf);
    case SQLITE_FLOAT:
        return texts.number(query.real(column), singleOf);
    default:
        return singleCell(query, column);
    }
}

// Reads the whole result into memory, each row in the query's column order. The flags are matched
// by position, so they must follow the order of the SELECT.
Rows readRows(Connection& connection, const QString& sql, const QVariantList& params, const QList<bool>& single = {})
{
    FastQuery query(connection, sql, params);
    Rows result;
    result.fields = query.fields();
    const int count = query.fieldCount();
    // One set of texts per column, kept across all rows, so a value repeated down a column can
    // reuse its text.
    std::vector<ColumnTexts> texts(static_cast<size_t>(count));
    QList<bool> singles(count, false);
    // A flag list shorter than the result leaves the remaining columns as ordinary text, and an
    // empty one leaves them all so.
    for (int c = 0; c < count && c < single.size(); ++c)
        singles[c] = single.at(c);
    while (query.next()) {
        QStringList row(count);
        QString* cell = row.data();
        for (int c = 0; c < count; ++c)
            cell[c] = singles.at(c) ? singleCell(query, c, texts[size_t(c)]) : texts[size_t(c)].text(query, c);
        result.rows << std::move(row);
    }
    return result;
}

// Tries the stored form first and then day/month/year text such as 31/12/2020. Text in neither
// form gives an invalid date.
QDate dateOfText(const QVariant& value)
{
    const QDate iso = dateFromStored(value);
    return iso.isValid() ? iso : QDate::fromString(value.toString(), QStringLiteral("dd/MM/yyyy"));
}

// Whole numbers are written from the integer, since a float holds only about seven digits:
// 16777217 would come out as 16777216. Other values go through single precision, and null gives an
// empty text.
QString amountText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (const std::optional<qlonglong> whole = exactWholeNumber(value))
        return QString::number(*whole);
    return singleText(float(value.toDouble()));
}

} // namespace

// Built at the first call and kept for the rest of the program, so the returned reference stays
// valid.
const QStringList& unpaidColumns()
{
    static const QStringList names = namesOf(UnpaidList);
    return names;
}

const QStringList& registerColumns()
{
    static const QStringList names = namesOf(RegisterList);
    return names;
}

namespace {

// A copy whose bill was paid where it came from is not waiting for a receipt here.
const QString UnpaidFrom = QStringLiteral(" FROM PolicyMaster p"
                                          " JOIN Companysub s ON s.Branchautocode = p.Branchautocode"
                                          " JOIN Companymaster m ON m.Companycode = s.CompanyCode"
                                          " WHERE p.Reciptno = 0 AND p.PaidAtOrigin = 0");

} // namespace

// Selects the outstanding bills whose column contains the word, or all of them for an empty word.
// The joins are inner ones, so a report without a matching branch or company row does not appear.
Query unpaidQuery(const QString& column, const QString& word)
{
    // Looked up even when the word is empty, so an unknown column is refused in both cases.
    const QString searched = expressionOf(UnpaidList, column);
    Query query{QStringLiteral("SELECT ") + selectList(UnpaidList) + UnpaidFrom, {}};
    if (!word.isEmpty()) {
        // Joined with AND because the FROM text already carries a WHERE. The word travels as a
        // bound parameter and never becomes part of the SQL text.
        query.sql += QStringLiteral(" AND ") + TextMatch::containsClause(searched);
        query.params << TextMatch::containsPattern(word);
    }
    query.sql += QStringLiteral(" ORDER BY p.Transactionno");
    return query;
}

// Gives the same statement as unpaidQuery with an empty word, without needing a column name.
Query unpaidListQuery()
{
    return {QStringLiteral("SELECT ") + selectList(UnpaidList) + UnpaidFrom + QStringLiteral(" ORDER BY p.Transactionno"),
            {}};
}

// The flags come from the same table as the query, which keeps them in step with its columns.
Rows unpaidReports()
{
    const Query query = unpaidListQuery();
    return readRows(DbCon(), query.sql, query.params, singleColumns(UnpaidList));
}

// Dates are searched in the form the register shows, because the search uses the formatting
// expression: a receipt of 5 March 2021 is compared as 05/03/2021. Where strftime cannot read a
// stored date it gives null, and COALESCE falls back to the stored text.
Query receiptsQuery(const QString& column, const QString& word)
{
    const QString searched = expressionOf(RegisterList, column);
    Query query{QStringLiteral("SELECT ") + selectList(RegisterList) + QStringLiteral(" FROM Receipt"), {}};
    if (!word.isEmpty()) {
        // Receipt is read without any other condition, so the search opens the WHERE itself.
        query.sql += QStringLiteral(" WHERE ") + TextMatch::containsClause(searched);
        query.params << TextMatch::containsPattern(word);
    }
    query.sql += QStringLiteral(" ORDER BY Reciptno");
    return query;
}

Rows receipts()
{
    return receipts(DbCon());
}

// Takes the connection as a parameter so that the register can be read on one other than DbCon().
// The first column only satisfies the name check, since an empty word adds no condition.
Rows receipts(Connection& connection)
{
    const Query query = receiptsQuery(registerColumns().first(), QString());
    return readRows(connection, query.sql, query.params, singleColumns(RegisterList));
}

// The flags are counted by hand against this SELECT: the last two columns, Servicetax and
// Totalfees, are the single-precision ones. Reordering the fields means reordering the flags.
Rows receiptReports(qint64 receiptNo)
{
    return readRows(DbCon(), QStringLiteral("SELECT Transactionno, INSURED, PolicyNo, PolicyCode, Reporttext, Reciptno,"
                                   " Servicetax, Totalfees FROM PolicyMaster WHERE Reciptno = ?"
                                   " ORDER BY Transactionno"),
                    {receiptNo}, {false, false, false, false, false, false, true, true});
}

// The fields are read by position, so the SELECT and the indexes below must change together. Both
// amounts come back as display text, empty where the stored value is null.
QList<BillLine> billLines(qint32 transactionno)
{
    FastQuery query(DbCon(),
                    QStringLiteral("SELECT Billid, Sequence, LeftHeading, Rs, Field1, GroupFields, ReceiptFee"
                                   " FROM SurveyfeeBill WHERE Transactionno = ? ORDER BY Billid"),
                    {transactionno});
    QList<BillLine> lines;
    while (query.next()) {
        BillLine line;
        line.billid = query.value(0).toLongLong();
        line.sequence = query.text(1);
        line.heading = query.text(2);
        line.amount = singleCell(query, 3);
        line.field1 = query.text(4);
        line.groupFields = query.text(5);
        line.receiptFee = singleCell(query, 6);
        lines << line;
    }
    return lines;
}

// Writes the amount received against one bill line, in its own step apart from saveReceipt.
void storeLineReceipt(qint64 billid, double amount)
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT Billid, ReceiptFee FROM SurveyfeeBill WHERE Billid = ?"), {billid});
    // A line that no longer exists is passed over without an error.
    if (rs.recordCount() == 0)
        return;
    updateRow(rs, [&] { rs.setValue(QStringLiteral("ReceiptFee"), amount); });
}

// Sets the received amounts of all the given reports' lines to 0 under a single commit. An empty
// list changes nothing.
void clearLineReceipts(const QList<qint32>& transactionnos)
{
    Transaction tx;
    for (qint32 transactionno : transactionnos)
        DbCon().execute(QStringLiteral("UPDATE SurveyfeeBill SET ReceiptFee = 0 WHERE Transactionno = ?"),
                        {transactionno});
    tx.commit();
}

// Stores the receipt and marks its reports, then returns the number it is stored under. Only the
// reports given are marked; others that already carry this number are left as they are.
qint64 saveReceipt(const Receipt& receipt, const QList<qint32>& reports)
{
    Transaction tx;
    const qint64 number = writeRow(QStringLiteral("Receipt"), QStringLiteral("Reciptno"), receipt.number, QString(),
                                   [&](Recordset& rs) {
                                       rs.setValue(QStringLiteral("Receiptdate"), storedDate(receipt.receiptDate));
                                       rs.setValue(QStringLiteral("RecivedAmount"),
                                                   keyOfText(receipt.received));
                                       // Amounts arrive as typed text and are read by their
                                       // leading number, so "1,500" is stored as 1500.
                                       rs.setValue(QStringLiteral("TDS"), leadingNumber(receipt.tds));
                                       rs.setValue(QStringLiteral("SurveyFee"), leadingNumber(receipt.surveyFee));
                                       rs.setValue(QStringLiteral("Servicetax"), leadingNumber(receipt.serviceTax));
                                       rs.setValue(QStringLiteral("Chno"), receipt.cheque);
                                       rs.setValue(QStringLiteral("Accountname"), receipt.bank);
                                       rs.setValue(QStringLiteral("Chdate"), storedDate(receipt.chequeDate));
                                   });
    // Uses the number writeRow returned, not receipt.number, so the reports point at the row
    // actually written. A Reciptno other than 0 also takes the report off the outstanding list.
    for (qint32 transactionno : reports)
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = ?, CloseReport = 1 WHERE Transactionno = ?"),
                        {number, transactionno});
    tx.commit();
    return number;
}

// Returns nothing when the number is not on file. Amounts come back as text and dates as QDate, in
// the same Receipt form that saveReceipt takes.
std::optional<Receipt> loadReceipt(qint64 number)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM Receipt WHERE Reciptno = ?"), {number});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Receipt receipt;
    receipt.number = rs.value(QStringLiteral("Reciptno")).toLongLong();
    // An unreadable date leaves the field invalid without failing the load.
    receipt.receiptDate = dateOfText(rs.value(QStringLiteral("Receiptdate")));
    receipt.received = amountText(rs.value(QStringLiteral("RecivedAmount")));
    receipt.tds = amountText(rs.value(QStringLiteral("TDS")));
    receipt.surveyFee = amountText(rs.value(QStringLiteral("SurveyFee")));
    receipt.serviceTax = amountText(rs.value(QStringLiteral("Servicetax")));
    receipt.cheque = rs.text(QStringLiteral("Chno"));
    receipt.bank = rs.text(QStringLiteral("Accountname"));
    receipt.chequeDate = dateOfText(rs.value(QStringLiteral("Chdate")));
    return receipt;
}

// Takes one report off its receipt: the report is open and outstanding again and its bill lines
// show nothing received. The Receipt row itself is not touched, so its stored amounts stay as they
// were.
void releaseReport(qint32 transactionno)
{
    Transaction tx;
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = 0, CloseReport = 0 WHERE Transactionno = ?"),
                    {transactionno});
    DbCon().execute(QStringLiteral("UPDATE SurveyfeeBill SET ReceiptFee = 0 WHERE Transactionno = ?"), {transactionno});
    tx.commit();
}

// Removes the receipt and reopens its reports under one commit, so that no report is left pointing
// at a number that is gone.
void deleteReceipt(qint64 number)
{
    Transaction tx;
    DbCon().execute(QStringLiteral("DELETE FROM Receipt WHERE Reciptno = ?"), {number});
    // Reports are found by the receipt number, so the caller need not know which ones were on it.
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Reciptno = 0, CloseReport = 0 WHERE Reciptno = ?"), {number});
    tx.commit();
}

} // namespace vesk::ReceiptStore

namespace vesk::ReceiptStore {

// Reads the Shiftto text of the heading that the report's PolicyCode leads to.
std::optional<QString> reportKind(qint32 transactionno)
{
    FastQuery query(DbCon(),
                    QStringLiteral("SELECT h.Shiftto FROM PolicyMaster p JOIN PolicyHeading h ON h.PolicyCode = p.PolicyCode"
                                   " WHERE p.Transactionno = ?"),
                    {transactionno});
    // The join needs both rows, so an unknown report and a report whose PolicyCode has no heading
    // give the same empty result.
    if (!query.next())
        return std::nullopt;
    return query.text(0);
}

} // namespace vesk::ReceiptStore
