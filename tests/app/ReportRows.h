/*
 * Inserts saved reports straight into the database for tests. A test fills in a report, or lets
 * the motor helper derive one from its number, and the insert then makes sure the insurer and
 * branch it refers to exist before writing the report's own rows. The database connection must be
 * open beforehand.
 */
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QVariant>

// Rows of saved reports for the tests of opening, listing and deleting them.
namespace reportrows {

struct Report
{
    int transactionno = 0;
    int policyCode = 1; // 1 final, 2 spot, 3 reinspection, 4 theft opinion, 5 investigation, ...
    QString shiftto = QStringLiteral("FIN");
    QString reporttext;
    QString policyNo;
    QString claimno;
    QString reportDate = QStringLiteral("2024-03-12");
    QString insured;
    QString registration;
    bool submitted = false;
};

// INSERT OR IGNORE skips a row that would break a uniqueness rule, which lets add call this for
// every report.
inline void insurer(int companycode = 1, int branch = 1, const QString& name = QStringLiteral("National Insurance"))
{
    vesk::DbCon().execute("INSERT OR IGNORE INTO Companymaster (Companycode, CompanyName) VALUES (?, ?)",
                          {companycode, name});
    vesk::DbCon().execute("INSERT OR IGNORE INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, "
                          "BranchAddress1, City) VALUES (?, ?, 'DO-2', 'Div 4', 'M G Road', 'Pune')",
                          {branch, companycode});
}

// The report's rows in one transaction (or in the caller's).
inline void add(const Report& r)
{
    // Opened before insurer(), so the insurer rows belong to the same transaction as the report.
    vesk::Transaction tx;
    insurer();
    // Branchautocode and Companycode are fixed at 1 to match the defaults of insurer(). A policy
    // or claim number left unset is stored as Null, whereas an empty but non-null string is stored
    // as empty text.
    vesk::DbCon().execute(
        "INSERT INTO PolicyMaster (Transactionno, PolicyCode, Shiftto, Reporttext, PolicyNo, Claimno, ReportDate, "
        "INSURED, INSUREDADDRESS, Branchautocode, Companycode, Issubmit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Pune', 1, 1, ?)",
        {r.transactionno, r.policyCode, r.shiftto, r.reporttext, r.policyNo.isNull() ? QVariant() : r.policyNo,
         r.claimno.isNull() ? QVariant() : r.claimno, r.reportDate, r.insured, r.submitted ? 1 : 0});
    // Other policy codes get no register row, so a registration set on them is not stored.
    if (r.policyCode == 1 || r.policyCode == 2)
        vesk::DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo) VALUES (?, ?)",
                              {r.transactionno, r.registration});
    tx.commit();
}

// Derives the texts from the number: 7 gives "MF-7", "P/7", "C-7" and "MH12 AB 7". A policyCode
// other than 1 gets the shift "SPO".
inline void addMotor(int transactionno, int policyCode = 1)
{
    Report r;
    r.transactionno = transactionno;
    r.policyCode = policyCode;
    r.shiftto = policyCode == 1 ? QStringLiteral("FIN") : QStringLiteral("SPO");
    r.reporttext = QStringLiteral("MF-%1").arg(transactionno);
    r.policyNo = QStringLiteral("P/%1").arg(transactionno);
    r.claimno = QStringLiteral("C-%1").arg(transactionno);
    r.insured = QStringLiteral("Insured %1").arg(transactionno);
    r.registration = QStringLiteral("MH12 AB %1").arg(transactionno);
    add(r);
}

} // namespace reportrows
