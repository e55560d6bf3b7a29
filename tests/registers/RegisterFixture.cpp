/*
 * Fills a connected program folder with the insurers, offices and reports that the register tests
 * select from. The constructor connects first and then adds the rows within one transaction. The
 * rows are tied together by their codes: an office carries its insurer's code, and a report
 * carries both. The two adding methods are static and write to the connection that DbCon() gives,
 * so they need no object of the class.
 */
#include "RegisterFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace vesk::test {

RegisterFolder::RegisterFolder()
{
    m_folder.connect();
    Transaction tx;
    addRows();
    tx.commit();
}

void RegisterFolder::addRows()
{
    // The code comes first in the call but last in the statement, so the values are bound in the
    // order of the columns.
    const auto insurer = [](int code, const char* name) {
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (CompanyName, Companycode) VALUES (?, ?)"),
                        {QString::fromLatin1(name), code});
    };
    const auto office = [](int code, int company, const char* address) {
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (BranchAddress1, CompanyCode, Branchautocode) VALUES (?, ?, ?)"),
                        {QString::fromLatin1(address), company, code});
    };
    insurer(7, "New India Assurance");
    insurer(8, "Oriental Insurance");
    office(70, 7, "DO 3, Ashram Road, Ahmedabad");
    office(71, 7, "BO 2, Station Road, Anand");
    office(80, 8, "DO 1, Ring Road, Surat");
    // The dates test both ends of July: 30/06 and 01/08 lie one day outside, 01/07 and 31/07 just
    // inside. A range that is off by a day selects a different set.
    addReport(1, QStringLiteral("REG-01"), QDate(2014, 6, 30), 7, 70, 0, 1000);
    addReport(2, QStringLiteral("REG-02"), QDate(2014, 7, 1), 7, 70, 0, 1500, 270);
    addReport(3, QStringLiteral("REG-03"), QDate(2014, 7, 15), 7, 71, 0, 0);
    addReport(4, QStringLiteral("REG-04"), QDate(2014, 7, 31), 8, 80, 0, 2000);
    // A receipt number other than 0 marks the report as paid.
    addReport(5, QStringLiteral("REG-05"), QDate(2014, 7, 20), 7, 70, 5, 1200);
    addReport(6, QStringLiteral("REG-06"), QDate(2014, 8, 1), 8, 80, 0, 900);
    addReport(7, QStringLiteral("REG-07"), QDate(2014, 7, 10), 8, 80, 6, 700);
}

// The number also serves as Reportno and builds the texts: 3 gives Insured 3, POL/3 and CLM/3. The
// date is stored as ISO text, such as 2014-06-30.
void RegisterFolder::addReport(int transactionno, const QString& reportText, const QDate& date, int company, int office,
                               int receipt, double fees, double tax)
{
    DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, Companycode,"
                                   " Branchautocode, Reciptno, Totalfees, Servicetax, INSURED, PolicyNo, Claimno, PolicyCode, CompID)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1)"),
                    {transactionno, transactionno, reportText, date.toString(Qt::ISODate), company, office, receipt, fees, tax,
                     QStringLiteral("Insured %1").arg(transactionno), QStringLiteral("POL/%1").arg(transactionno),
                     QStringLiteral("CLM/%1").arg(transactionno)});
}

} // namespace vesk::test
