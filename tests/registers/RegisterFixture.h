#pragma once

#include "TestProgramFolder.h"

#include <QDate>
#include <QString>

namespace vesk::test {

// A program folder, connected, with two insurers and their offices and the reports of July
// 2014 and its edges that the register and outstanding-bill tests select from:
//   REG-01 30/06/2014 insurer 7, office 70, unpaid, 1000
//   REG-02 01/07/2014 insurer 7, office 70, unpaid, 1500
//   REG-03 15/07/2014 insurer 7, office 71, unpaid, no fee total
//   REG-04 31/07/2014 insurer 8, office 80, unpaid, 2000
//   REG-05 20/07/2014 insurer 7, office 70, paid (receipt 5), 1200
//   REG-06 01/08/2014 insurer 8, office 80, unpaid, 900
//   REG-07 10/07/2014 insurer 8, office 80, paid (receipt 6), 700
class RegisterFolder
{
public:
    RegisterFolder();

    // The two insurers, their offices and the seven reports, on the connection open.
    static void addRows();
    static void addReport(int transactionno, const QString& reportText, const QDate& date, int company, int office,
                          int receipt, double fees, double tax = 0);
    TestProgramFolder& folder() { return m_folder; }

private:
    TestProgramFolder m_folder;
};

} // namespace vesk::test
