/*
 * Stores one complete re-inspection report for the print tests, from the letterhead and the
 * masters to the report's own rows and its parts. The statements run inside one transaction that
 * is committed last. The rows refer to one another by fixed keys (insurer 11, office 21, make 31,
 * model 41), so a key changed in one statement has to change in the others too.
 */
#include "ReinspectionReportFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace vesk::test {

namespace {

constexpr qint32 T = ReinspectionTransactionno;

// The body goes in as it stands, so callers can pass control words such as \par or \qr. A plain
// text with a backslash or a brace would have to be escaped by the caller.
QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ") + body + QStringLiteral("\\par}");
}

void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

} // namespace

void addReinspectionReport(int parts)
{
    Transaction rows;
    // An UPDATE, not an INSERT: the row with CompId 1 has to exist already, or the letterhead
    // stays unset without an error.
    exec("UPDATE TitelMaster SET Companyname = 'PATEL & SHAH SURVEYORS', Licence = 'SLA-31902 valid up to 31/03/2027',"
         " HeaderLeft = ?, HeaderRight = ?, Footer = ? WHERE CompId = 1",
         {rtf(QStringLiteral("7 Ashram Road, Navrangpura\\par Ahmedabad 380009")),
          rtf(QStringLiteral("\\qr Phone 079 2658 4400\\par\\qr patelshah@example.in")),
          rtf(QStringLiteral("\\qc Branches at Vadodara and Surat"))});
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The New India Assurance Co. Ltd.')");
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, City)"
         " VALUES (21, 11, '210300', 'DO-III', 'Ahmedabad')");
    exec("INSERT INTO Make (Makeno, Make) VALUES (31, 'Tata Motors')");
    exec("INSERT INTO Model (Modlno, Makeno, Model) VALUES (41, 31, 'Nexon')");
    // Companycode 11 and Branchautocode 21 point at the masters stored above.
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, PolicyIssuAuth, Subject, PolicyNo,"
         " Claimno, PeriodFromdate, Periodtodate, Branchautocode, Companycode, INSURED, INSUREDADDRESS, Hpawith, Hpaddress,"
         " Dateandtimeofaccident, Dateandtimeofsurvey1, Dateandtimeofsurvey, Placeofsurvy, Othertext, PersonDuringSurvey,"
         " Remark, CompID, Shiftto, PolicyCode)"
         " VALUES (?, 7, 'RI-7/2026', '2026-03-14', 'Divisional Office III, Ahmedabad', 'GJ-01-KT-2290',"
         " '210300/31/25/01234', 'NIA/MOT/2026/8812', '2025-04-01', '2026-03-31', 21, 11, 'Kiran Bhailal Parmar',"
         " '12 Satellite Road, Ahmedabad 380015', 'Bank of Baroda', 'Ellisbridge branch', '2026-01-10', '2026-03-12',"
         " '11:30 AM', 'Shree Motors workshop, Naroda', 'Shree Motors', 'Mr. Mehul Shah, works manager', ?, 1, 'RIN', 3)",
         {T, rtf(QStringLiteral("I have re-inspected the vehicle and found the repairs done as per the final survey report."))});
    exec("INSERT INTO Reinspection (Transactionno, Repnotext, Makeno, Modlno, MakeModalyear, RegistereNo, chassisno, enginno,"
         " Surveyors, ODOMITER, ReinspectionHeading, classofVehicle)"
         " VALUES (?, 'MF-41/2026 Dated 02/02/2026', 31, 41, '2022', 'GJ-01-KT-2290', 'MAT612345A9K00077', '475IDI09XYZ',"
         " 'R. K. Shah', '21,400 km', ?, 'Private car')",
         {T, rtf(QStringLiteral("In pursuant to the instruction received from the insurer I had been to the repairer's "
                                "workshop to re-inspect the captioned vehicle."))});
    const char* names[] = {"Front bumper", "Head lamp assembly RH", "Bonnet"};
    // The three names repeat, so a fourth part is a front bumper again. Index 1 alone lacks its
    // salvage and carries the remark, which means a report needs at least two parts to show that
    // case; 0 parts stores none.
    for (int i = 0; i < parts; ++i)
        exec("INSERT INTO Reinspectionpartdetails (transactionno, partname, partreplaced, salvage_available, remark)"
             " VALUES (?, ?, 1, ?, ?)",
             {T, QString::fromLatin1(names[i % 3]), i != 1, i == 1 ? QString("Salvage not produced") : QString()});
    rows.commit();
}


} // namespace vesk::test
