#pragma once

#include "MotorFixture.h"
#include "motor/ReportLink.h"

#include <QStringList>

namespace vesk::test {

// Stored rows a spot-damage or letter test starts from, and a link to a report whose
// saved state the test decides.
struct SpotRows
{
    qint32 transactionno = 900;
    bool isNew = false;

    ReportLink link()
    {
        return ReportLink{[this] { return transactionno; }, [this] { return isNew; }};
    }

    // The report's PolicyMaster, SpotFinalRegister and SpotSheet2 rows.
    void storeReport(int policyCode = 2)
    {
        MotorFixture::insertReport(transactionno, 1, policyCode == 2 ? QStringLiteral("SPO") : QStringLiteral("FIN"),
                                   policyCode);
        DbCon().execute(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno) VALUES (?)"), {transactionno});
        DbCon().execute(QStringLiteral("INSERT INTO SpotSheet2 (Transactionno) VALUES (?)"), {transactionno});
    }

    // Master headings; answers their numbers.
    static QList<qint64> storeHeadings(const QStringList& headings)
    {
        QList<qint64> numbers;
        for (const QString& heading : headings) {
            DbCon().execute(QStringLiteral("INSERT INTO SpotMaster1 (Heading) VALUES (?)"), {heading});
            numbers << DbCon().scalar(QStringLiteral("SELECT MAX(HeadingNumber) FROM SpotMaster1")).toLongLong();
        }
        return numbers;
    }

    // An insurer office with its company, made the report's office.
    void storeOffice(const QString& company, const QString& division, const QString& code, const QString& address1,
                     const QString& address2, const QString& city, const QString& state)
    {
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (5, ?)"), {company});
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BRDIV, BranchCode, "
                                       "BranchAddress1, BranchAddress2, City, state) VALUES (8, 5, ?, ?, ?, ?, ?, ?)"),
                        {division, code, address1, address2.isNull() ? QVariant() : QVariant(address2), city, state});
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Branchautocode = 8 WHERE Transactionno = ?"),
                        {transactionno});
    }

    static int count(const QString& sql, const QVariantList& params = {})
    {
        return DbCon().scalar(sql, params).toInt();
    }
};

} // namespace vesk::test
