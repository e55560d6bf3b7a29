/*
 * Builds the database the receipt tests run on and reads back the marks a receipt leaves there.
 * The constructor connects the folder first, because the functions that write and read rows go
 * through DbCon(), the connection then open, and not through the object. Reports hang on the one
 * branch through Office, and bill lines on their report through the transaction number.
 */
#include "ReceiptFixture.h"

#include "platform/db/Connection.h"

#include <QSqlQuery>
#include <QVariant>

namespace vesk::test {

ReceiptFolder::ReceiptFolder()
{
    m_folder.connect();
    addOffice();
}

void ReceiptFolder::addOffice()
{
    DbCon().execute(QStringLiteral("INSERT INTO Companymaster (CompanyName, Companycode) VALUES (?, ?)"),
                    {QStringLiteral("New India Assurance"), Insurer});
    DbCon().execute(QStringLiteral("INSERT INTO Companysub (BranchCode, BranchAddress1, CompanyCode, Branchautocode, City)"
                                   " VALUES (?, ?, ?, ?, ?)"),
                    {QStringLiteral("DO 3"), QStringLiteral("Ashram Road"), Insurer, Office, QStringLiteral("Ahmedabad")});
}

void ReceiptFolder::addReport(int transactionno, const QString& reportText, const QString& insured, double totalFees,
                              double serviceTax, const QList<double>& lines)
{
    DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reporttext, INSURED, Branchautocode,"
                                   " Totalfees, Servicetax) VALUES (?, ?, ?, ?, ?, ?)"),
                    {transactionno, reportText, insured, Office, totalFees, serviceTax});
    int sequence = 0;
    for (double amount : lines) {
        ++sequence;
        DbCon().execute(QStringLiteral("INSERT INTO SurveyfeeBill (ShowId, Sequence, LeftHeading, Transactionno, Rs)"
                                       " VALUES (?, ?, ?, ?, ?)"),
                        {sequence, sequence, QStringLiteral("Line %1").arg(sequence), transactionno, amount});
    }
}

qint64 ReceiptFolder::receiptOf(int transactionno)
{
    // A report without a receipt gives 0, since an empty value converts to 0.
    return DbCon().scalar(QStringLiteral("SELECT Reciptno FROM PolicyMaster WHERE Transactionno = ?"), {transactionno})
        .toLongLong();
}

bool ReceiptFolder::closed(int transactionno)
{
    return DbCon().scalar(QStringLiteral("SELECT CloseReport FROM PolicyMaster WHERE Transactionno = ?"), {transactionno})
        .toBool();
}

QList<double> ReceiptFolder::receivedOnLines(int transactionno)
{
    // A line nothing was received on has no ReceiptFee set and comes out as 0.0.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT ReceiptFee FROM SurveyfeeBill WHERE Transactionno = ? ORDER BY Billid"),
                                {transactionno});
    QList<double> amounts;
    while (q.next())
        amounts << q.value(0).toDouble();
    return amounts;
}

ReceiptStore::Receipt ReceiptFolder::cheque(const QString& received)
{
    ReceiptStore::Receipt receipt;
    receipt.receiptDate = QDate(2026, 12, 17);
    receipt.chequeDate = QDate(2026, 12, 10);
    // The one value left to the caller: 1768 received and the 172 of TDS make 1940, the fees and
    // tax together.
    receipt.received = received;
    receipt.tds = QStringLiteral("172");
    receipt.surveyFee = QStringLiteral("1720.00");
    receipt.serviceTax = QStringLiteral("220.00");
    receipt.cheque = QStringLiteral("004512");
    receipt.bank = QStringLiteral("State Bank of India");
    return receipt;
}

} // namespace vesk::test
