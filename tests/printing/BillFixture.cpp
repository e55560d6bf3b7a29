/*
 * Fills the database with one complete bill report for the printing tests: insurer and vehicle,
 * addressee, bill check, fee bill and letter. addBillReport() builds on the demo report and runs
 * the steps in order inside one transaction. The steps share fixed codes and amounts that have to
 * agree with each other. Other functions add more bill check lines, empty an expense table or
 * return the id of the stored letter.
 */
#include "BillFixture.h"

#include "DemoFixture.h"

#include "assessment/TaxStore.h"
#include "billcheck/BillCheckStore.h"
#include "feebill/FeeBillStore.h"
#include "motor/LetterStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "totals/PaintStore.h"

namespace vesk::test {

namespace {

// Set by addLetter(); stays 0 until a report has been added, and a later report overwrites it.
qint64 s_letterId = 0;

// The company, branch, make and model rows replace any with the same key. The UPDATE statements
// need their rows to exist already: without a match they change nothing and raise no error.
void addInsurerAndVehicle()
{
    DbCon().execute(QStringLiteral("INSERT OR REPLACE INTO Companymaster (Companycode, CompanyName) VALUES (7, ?)"),
                    {QStringLiteral("National Insurance Co. Ltd.")});
    DbCon().execute(QStringLiteral("INSERT OR REPLACE INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV,"
                                   " BranchAddress1, City) VALUES (31, 7, 'DO-3', 'DO', ?, 'Kolkata')"),
                    {QStringLiteral("8 India Exchange Place")});
    DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Pannumber = 'AAFPS1234K', staxno = 'AAFPS1234KST001',"
                                   " FooterBill = ?, FooterBillRight = ? WHERE CompId = 1"),
                    {QStringLiteral("Bank: State Bank of India, Park Street, A/c 3011 2244 55"),
                     QStringLiteral("Subject to Kolkata jurisdiction")});
    DbCon().execute(QStringLiteral("INSERT OR REPLACE INTO Make (Makeno, Make) VALUES (4, 'Maruti Suzuki')"));
    DbCon().execute(QStringLiteral("INSERT OR REPLACE INTO Model (Modlno, Makeno, Model) VALUES (9, 4, 'Swift Dzire VXi')"));
    // Totalfees is the sum of the lines in addFeeBill(), 1500 + 660 + 240 + 400 + 150 = 2950, and
    // Servicetax is 12.36 percent of it, 364.62. Change them together. The report number is
    // written out here, while the functions below use BillReportNo, so the two must agree.
    DbCon().execute(QStringLiteral(
        "UPDATE PolicyMaster SET Companycode = 7, Branchautocode = 31, PolicyCode = 1, Shiftto = 'MOT',"
        " Dateandtimeofaccident = '2014-06-12', Servicetax = 364.62, ST = 12.36, ONPFTB = 1, Totalfees = 2950"
        " WHERE Transactionno = 125"));
    DbCon().execute(QStringLiteral(
        "INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, chassisno, enginno, Modlno)"
        " VALUES (125, 'WB-02-AK-4417', 'MA3EWDE1S00451872', 'K12MN4015883', 9)"));
    DbCon().execute(QStringLiteral(
        "INSERT INTO FinalSheet2 (Transactionno, FbcDate, FbCRemark, ImposedExcess, ValontryExcess, FbcSalvage,"
        " AddTwingchrg, SpotRepairCharges) VALUES (125, '2014-07-10', ?, 1000, 0, 150, 300, 0)"),
                    {QStringLiteral("The repairer's bill was checked against the assessment and the replaced parts "
                                    "were verified.")});
}

// The amounts go by position: nilDep, assessedXdep, assessed50dep, assessed30dep, labour. So {0,
// 0, 0, 3450, 0} sets assessed30dep alone.
BillCheckLine billLine(qint32 subgroup, qint32 group, qint32 srno, const char* particular, const char* billno,
                       const char* qty, std::array<double, 5> amounts)
{
    BillCheckLine l;
    l.subgroupcode = subgroup;
    l.groupcode = group;
    l.srno = srno;
    l.partLabour = QString::fromLatin1(particular);
    l.billno = QString::fromLatin1(billno);
    l.aqty = QString::fromLatin1(qty);
    l.nilDep = amounts[0];
    l.assessedXdep = amounts[1];
    l.assessed50dep = amounts[2];
    l.assessed30dep = amounts[3];
    l.labour = amounts[4];
    return l;
}

// The codes 7 and 31 are those of the company and branch stored by addInsurerAndVehicle().
void addAddressee()
{
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Billto = ? WHERE Transactionno = ?"),
                    {FeeBillStore::billTo(7, 31), BillReportNo});
}

void addBillCheck()
{
    // Each line fills a single amount, which keeps the column totals easy to check: 6200, 2875.5,
    // 180, 3450 and, for labour, 450 + 2400 = 2850. The serial number starts again at 1 in each
    // subgroup.
    const BillCheckLine lines[] = {
        billLine(1, 1, 1, "Front bumper", "INV/771", "1", {0, 0, 0, 3450, 0}),
        billLine(1, 1, 2, "Head lamp assembly RH", "INV/771", "1", {0, 2875.5, 0, 0, 0}),
        billLine(1, 1, 3, "Bumper clips", "INV/771", "6", {0, 0, 180, 0, 0}),
        billLine(5, 1, 1, "Windscreen glass", "INV/772", "1", {6200, 0, 0, 0, 0}),
        billLine(6, 2, 1, "Remove and refit front bumper", "INV/771", "", {0, 0, 0, 0, 450}),
        billLine(7, 2, 1, "Painting of front bumper", "INV/771", "", {0, 0, 0, 0, 2400}),
    };
    for (const BillCheckLine& line : lines)
        BillCheckStore::saveLine(BillReportNo, line);
    TaxStore::saveBillcheckSet(BillReportNo, TaxStore::taxKinds());
    PaintPercentages percent;
    percent.paintMaterial = 25;
    percent.paintLabour = 75;
    PaintStore::savePercentages(PaintSheet::BillCheck, BillReportNo, percent);
}

void addFeeBill()
{
    const QList<QStringList> lines = {
        {"1", "Professional Fees", "1500", "Professionalfee", "Fees", ""},
        {"2", "Travelling Expenses", "660", "Trivaling", "Expenses", ""},
        {"3", "Digital Photo Charges", "240", "PhotoAmount", "Expenses", ""},
        {"4", "Halting Charges", "400", "Heltage", "Expenses", ""},
        {"5", "Other Charges", "150", "Other", "Expenses", ""},
    };
    for (const QStringList& cells : lines)
        FeeBillStore::saveRow(BillTable::lines(), BillReportNo, cells);
    // The amount follows from the cells before it: 22 x 2 x 15 = 660.
    FeeBillStore::saveRow(BillTable::travelling(), BillReportNo,
                          {"1", "Kolkata", "03/07/2014", "Howrah", "22", "Car", "2", "15", "660", "Surveyor", ""});
    FeeBillStore::saveRow(BillTable::halting(), BillReportNo, {"1", "A", "1", "0", "400", "400", ""});
    FeeBillStore::saveRow(BillTable::other(), BillReportNo, {"1", "Courier of the report", "150", ""});
}

void addLetter()
{
    // The subject and the body are RTF, while the salutation and the address are plain text with
    // line breaks.
    LetterStore::Letter letter;
    letter.letDate = QDate(2014, 7, 12);
    letter.tothe = QStringLiteral("Dear Sir,");
    letter.address = QStringLiteral("The Divisional Manager\nNational Insurance Co. Ltd.\n8 India Exchange Place\nKolkata 700001");
    letter.subject = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Final survey of vehicle "
                                    "WB-02-AK-4417, claim CL-5521\\par}");
    letter.letterDesc = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 We enclose our final survey report with the bill check "
        "of the repairer's invoice and our fee bill for your kind settlement.\\par\\par "
        "Kindly acknowledge receipt.\\par}");
    s_letterId = LetterStore::store(BillReportNo, letter);
}

} // namespace

// The demo report is added before the transaction opens, so it is not part of it. The insurer step
// comes before the addressee, which is made from its codes.
void addBillReport()
{
    addDemoReport(0);
    Transaction transaction;
    addInsurerAndVehicle();
    addAddressee();
    addBillCheck();
    addFeeBill();
    addLetter();
    transaction.commit();
}

// Serial numbers start at 11, clear of the 1 to 3 that addBillCheck() uses in this subgroup: a
// count of 3 gives 11, 12 and 13. A second call uses the same numbers again, and a count of 0 adds
// nothing.
void addBillCheckLines(int count)
{
    for (int n = 1; n <= count; ++n)
        BillCheckStore::saveLine(BillReportNo, billLine(1, 1, 10 + n, qPrintable(QStringLiteral("Extra part %1").arg(n)),
                                                        "INV/775", "1", {0, 100, 0, 0, 0}));
}

qint64 billReportLetterId()
{
    return s_letterId;
}

// A table name cannot be bound as a parameter, so the SQL takes it from this fixed list. A name
// not in the list, or null, deletes nothing and reports nothing.
void removeExpenses(const char* table)
{
    static const char* const tables[] = {"travelling_details", "halting_details", "other_details"};
    for (const char* known : tables)
        if (qstrcmp(known, table) == 0)
            DbCon().execute(QStringLiteral("DELETE FROM %1 WHERE Transactionno = ?").arg(QLatin1String(known)),
                            {BillReportNo});
}

} // namespace vesk::test
