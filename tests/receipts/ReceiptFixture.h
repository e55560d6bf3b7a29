#pragma once

#include "TestProgramFolder.h"
#include "receipts/ReceiptStore.h"

#include <QList>
#include <QString>

namespace vesk::test {

// A program folder with one insurer and office and the saved reports whose fee bills the
// receipt tests settle, connected.
class ReceiptFolder
{
public:
    ReceiptFolder();

    // The insurer and its office, on the connection open.
    static void addOffice();
    // A report on the office with its bill's totals and one bill line per amount.
    static void addReport(int transactionno, const QString& reportText, const QString& insured, double totalFees,
                          double serviceTax, const QList<double>& lines);
    // A cheque of State Bank of India, 004512 of 10/12/2026, received on 17/12/2026: 1720.00 of
    // fees and 220.00 of tax, 172 of TDS.
    static ReceiptStore::Receipt cheque(const QString& received);
    // The report's Reciptno and CloseReport.
    static qint64 receiptOf(int transactionno);
    static bool closed(int transactionno);
    // The amounts received against the report's lines, in line order.
    static QList<double> receivedOnLines(int transactionno);

    static constexpr int Insurer = 1;
    static constexpr int Office = 10;

private:
    TestProgramFolder m_folder;
};

} // namespace vesk::test
