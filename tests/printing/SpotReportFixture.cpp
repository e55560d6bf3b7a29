/*
 * Stores one complete motor spot report for the print tests: masters first, then the report's
 * three main rows, its damage lines and its photographs. The database work runs in one transaction
 * that add() commits at the end, while the picture files go to the program folder on disk. The
 * rows are tied together by the transaction number and by the fixed master keys 11, 21, 31 and 41,
 * which have to agree between the statements. The particulars are written last into the main rows,
 * because they fill rows that exist already.
 */
#include "SpotReportFixture.h"

#include "DemoFixture.h"
#include "ParticularValues.h"

#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace vesk::test {

namespace {

constexpr qint32 T = SpotReportFixture::Transactionno;

// Puts the body unescaped between a fixed RTF head and a closing paragraph, so that callers can
// align with \qc or \qr and break lines with \par.
QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ") + body + QStringLiteral("\\par}");
}

void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

// The letterhead is an update of the row with CompId 1, which must be there beforehand; the
// insurer, office, make and model are new rows whose keys addReport() uses.
void addFirmAndMasters()
{
    exec("UPDATE TitelMaster SET Companyname = 'PATEL & SHAH SURVEYORS', Licence = 'SLA-31902 valid up to 31/03/2017',"
         " FirstLine = ?, HeaderLeft = ?, HeaderRight = ?, Footer = ? WHERE CompId = 1",
         {rtf(QStringLiteral("\\qc Insurance Surveyors and Loss Assessors")),
          rtf(QStringLiteral("7 Ashram Road, Navrangpura\\par Ahmedabad 380009")),
          rtf(QStringLiteral("\\qr Phone 079 2658 4400\\par\\qr patelshah@example.in")),
          rtf(QStringLiteral("\\qc Branches at Vadodara and Surat"))});
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The New India Assurance Co. Ltd.')");
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, City)"
         " VALUES (21, 11, '210300', 'DO-III', 'Ahmedabad')");
    exec("INSERT INTO Make (Makeno, Make) VALUES (31, 'Tata Motors')");
    exec("INSERT INTO Model (Modlno, Makeno, Model) VALUES (41, 31, 'Indica Vista')");
}

// Inserts the PolicyMaster, SpotFinalRegister and SpotSheet2 rows under the same transaction
// number. Office 21, insurer 11 and model 41 must match the masters.
void addReport()
{
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, inscompanys, PolicyIssuAuth, Subject,"
         " PolicyNo, Claimno, PeriodFromdate, Periodtodate, Branchautocode, Companycode, INSURED, INSUREDADDRESS, Hpawith,"
         " Hpaddress, Dateandtimeofaccident, Dateandtimeofsurvey1, Placeofsurvy, Policycover, SumInsured, Remark, Enclose, CompID,"
         " Shiftto, PolicyCode)"
         " VALUES (?, 7, 'MS-7/2014', '2014-08-12', 'The New India Assurance Co. Ltd.', 'Divisional Office III, Ahmedabad',"
         " 'Spot survey of vehicle GJ-01-KT-2290', '210300/31/14/01234', 'NIA/MOT/2014/8812', '2014-04-01', '2015-03-31',"
         " 21, 11, 'Kiran Bhailal Parmar', '12 Satellite Road, Ahmedabad 380015', 'Bank of Baroda', 'Ellisbridge branch',"
         " '2014-08-10', '2014-08-11', 'Sarkhej-Gandhinagar highway', 'Package', 385000, ?, ?, 1, 'SPO', 2)",
         {T, rtf(QStringLiteral("The vehicle stood at the spot; the insured was present during the survey.")),
          rtf(QStringLiteral("Copy of the driving licence"))});
    exec("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, dateofregistration, chassisno, enginno, Modlno,"
         " MakeModalyear, typeofbody, classofVehicle, Colourofvehicle, Fuel, ODOMITER, drivername, mdlno, PlaceofAccident,"
         " Causeandnarure, FinalSpotHed)"
         " VALUES (?, 'GJ-01-KT-2290', '2010-02-03', 'MAT612345A9K00077', '475IDI09XYZ', 41, '2010', 'Hatchback',"
         " 'Private car', 'White', 'Diesel', '61,400 km', 'Jignesh Patel', 'GJ01 20080045678', 'Near Vaishnodevi circle',"
         " ?, ?)",
         {T, rtf(QStringLiteral("A truck overtaking from the left hit the vehicle on its right side.")),
          rtf(QStringLiteral("The following damages were noted on the vehicle at the spot:"))});
    exec("INSERT INTO SpotSheet2 (Transactionno, PointOfImpact, AccidentRepoPolic, detollchal, Nameofpolicestation,"
         " stationdiaryno, PanchanamaText, Actionteckanpolic, Vechiclewillbeshiftedto, Insuredname, Address, relation,"
         " actiontak, anyotherco)"
         " VALUES (?, 'Right side, front door', 'Yes', 'The vehicle was going towards Gandhinagar at about 40 km/h.',"
         " 'Sarkhej police station', 'SD 114/2014', 'Not drawn', 'None', 'Shivam Motors, Bodakdev', 'Kiran Bhailal Parmar',"
         " '12 Satellite Road, Ahmedabad', 'Self', 'Photographs taken; the insured told to lodge the claim.', '')",
         {T});
    // Has to follow the three inserts, since the particulars are written into existing rows.
    storeParticulars(T, spotParticulars());
}

void addDamageLines(int count)
{
    const char* lines[][2] = {
        {"Front door, right", "Dented at the middle and scratched; the outer panel is torn near the handle."},
        {"Rear view mirror, right", "Broken."},
        {"Front wheel rim", "Bent at two places."},
    };
    for (int i = 0; i < count; ++i)
        exec("INSERT INTO SpotSheet3 (Transactionno, SRNO, Heading, Description) VALUES (?, ?, ?, ?)",
             {T, i + 1, QString::fromUtf8(lines[i % 3][0]), QString::fromUtf8(lines[i % 3][1])});
}

} // namespace

void SpotReportFixture::add(int lineCount, int photoCount)
{
    Transaction fixture;
    // The photo table has to exist before the loop below adds rows to it.
    createPhotoTransactionTable();
    addFirmAndMasters();
    addReport();
    addDamageLines(lineCount);
    // For each photograph a file is written and a row with the same file name is added, so the two
    // must keep agreeing on folder and name.
    for (int i = 1; i <= photoCount; ++i) {
        // The number is padded to three digits: 1 gives IMG_001.jpg and 12 gives IMG_012.jpg, so
        // the names sort in the order of the photographs up to 999.
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        writePhoto(programPath(QStringLiteral("Photo/SPOT_401/") + file), i);
        addPhotoRow(T, QStringLiteral("SPOT_401"), file);
    }
    fixture.commit();
}

} // namespace vesk::test
