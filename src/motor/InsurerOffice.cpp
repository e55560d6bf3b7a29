/*
 * Reads the insurer office behind a stored report and formats it as two texts. ofReport() goes
 * from the report's policy row to its office and company, then has CompanyStore read the office's
 * fields; headingLine() and letterAddress() join the values held.
 */
#include "motor/InsurerOffice.h"

#include "platform/db/Connection.h"

namespace vesk {

std::optional<InsurerOffice> InsurerOffice::ofReport(qint32 transactionno)
{
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT Companysub.Branchautocode, Companymaster.CompanyName "
                       "FROM (PolicyMaster INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode) "
                       "INNER JOIN Companymaster ON Companysub.CompanyCode = Companymaster.Companycode "
                       "WHERE PolicyMaster.Transactionno = ?"),
        {transactionno});
    if (!q.next())
        return std::nullopt;
    // Both values are copied out before finish(), because the query gives no values after it.
    const qint64 branchautocode = q.value(0).toLongLong();
    const QString companyName = q.value(1).toString();
    q.finish();
    const std::optional<OfficeFields> office = CompanyStore::readOffice(branchautocode);
    if (!office)
        return std::nullopt;
    return InsurerOffice{companyName, *office};
}

QString InsurerOffice::headingLine() const
{
    return companyName + u' ' + office.brdiv + QStringLiteral("  ") + office.address1 + u' ' + office.city + u' ' +
           office.state;
}

QString InsurerOffice::letterAddress() const
{
    const QString lineBreak = QStringLiteral("\r\n");
    // brdiv and branchCode join without a space: A and 12 give A12. An empty field still keeps its
    // line, so the lines below do not move up.
    return QStringLiteral("M/s ") + companyName + lineBreak + office.brdiv + office.branchCode + lineBreak +
           office.address1 + u' ' + office.address2 + lineBreak + office.city + lineBreak + office.state;
}

} // namespace vesk
