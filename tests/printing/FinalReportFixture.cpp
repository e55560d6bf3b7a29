/*
 * Saves a complete motor final report under one transaction number, mostly through the program's
 * own stores, so that layouts print from data shaped as the program writes it.
 * FinalReportFixture::add runs the steps in order within one database transaction: letterhead,
 * particulars, taxes, assessment, loss bases, photographs. The particulars come before the taxes
 * because they insert the FinalSheet2 row that the tax step opens. addLines and addBillCheck
 * extend a report that add has already saved.
 */
#include "FinalReportFixture.h"

#include "DemoFixture.h"
#include "ParticularValues.h"

#include "assessment/AssessmentLine.h"
#include "assessment/AssessmentStore.h"
#include "assessment/TaxStore.h"
#include "billcheck/BillCheckLine.h"
#include "billcheck/BillCheckStore.h"
#include "lossbasis/LossStore.h"
#include "masters/CompanyStore.h"
#include "masters/MakeModelStore.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/db/Recordset.h"
#include "settings/LetterheadStore.h"
#include "totals/PaintStore.h"

namespace vesk::test {

namespace {

// The key that ties the rows of the different tables to this one report.
constexpr qint32 T = FinalReportFixture::Transactionno;

// Wraps body in a one-font RTF document. The body brings its own control words and must keep its
// braces balanced, since the last brace added here closes the document.
QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0") + body + u'}';
}

void addLetterhead()
{
    LetterheadStore store;
    store.open();
    // Starts from the stored letterhead, so fields not set below, blocks[3] among them, go back as
    // they were read.
    Letterhead l = store.read();
    l.companyName = QStringLiteral("R. K. SURVEYORS & LOSS ASSESSORS");
    l.licence = QStringLiteral("SLA-24817 valid up to 30/06/2016");
    l.blocks[0] = rtf(QStringLiteral("\\fs16\\qc Surveyors, Loss Assessors and Valuers\\par"));
    l.blocks[1] = rtf(QStringLiteral("\\fs18 14 Park Street, Kolkata 700016\\par Opp. Metro Station, Park Street\\par"));
    l.blocks[2] = rtf(QStringLiteral("\\fs18\\qr Phone 033 2222 1111\\par\\qr rksurveyors@example.in\\par"));
    l.blocks[4] = rtf(QStringLiteral("\\fs14\\qc Regd. office: 14 Park Street, Kolkata 700016\\par"));
    store.save(l);
}

void addParticulars()
{
    // The ids returned by these saves link the rows: the office needs the company's id, the model
    // needs the make's, and the inserts below store the branch, company and model ids.
    const qint64 company = CompanyStore::saveCompany(0, QStringLiteral("National Insurance Co. Ltd."));
    OfficeFields office;
    office.branchCode = QStringLiteral("150400");
    office.brdiv = QStringLiteral("DO-IV");
    office.address1 = QStringLiteral("3 Middleton Street");
    office.city = QStringLiteral("Kolkata");
    const qint64 branch = CompanyStore::saveOffice(0, company, office);
    const qint64 make = MakeModelStore::saveMake(0, QStringLiteral("Maruti Suzuki"));
    const qint64 model = MakeModelStore::saveModel(0, make, QStringLiteral("Swift Dzire VXi"));

    const QString remark = rtf(QStringLiteral(
        "\\fs18 The vehicle was inspected at the workshop of the repairer. The damages noted are {\\b consistent} "
        "with the cause of the accident reported.\\par Parts were replaced only where repair was not possible.\\par"));
    // The bound values follow the order of the question marks: transaction, branch, company,
    // remark, enclosures. The sum insured of 520000, excess of 1000 and salvage of 350 are the
    // same figures that addLossBasis writes into its lines, so change them together.
    DbCon().execute(
        QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, inscompanys, PolicyNo, Claimno,"
                       " PeriodFromdate, Periodtodate, Branchautocode, Companycode, INSURED, INSUREDADDRESS, Hpawith, Hpaddress,"
                       " Dateandtimeofaccident, Dateandtimeofsurvey1, Placeofsurvy, Policycover, SumInsured, LessExcess,"
                       " LessSalvage, Remark, Enclose, CompID, Shiftto, PolicyCode)"
                       " VALUES (?, 12, 'FIN/12/2014', '2014-07-02', 'National Insurance Co. Ltd.', '150400/31/14/6100000123',"
                       " 'MOT/CL/2014/5521', '2014-03-01', '2015-02-28', ?, ?, 'Ramesh Kumar Agarwal',"
                       " '22 Lake Road, Kolkata 700029', 'HDFC Bank Ltd.', '', '2014-06-18', '2014-06-21',"
                       " 'Kolkata', 'Package', 520000, 1000, 350, ?, ?, 1, 'FIN', 1)"),
        {T, branch, company, remark,
         rtf(QStringLiteral("\\fs18 Estimate of the repairer\\par Claim form signed by the insured\\par"))});
    // Two columns have nearly the same name: Modlno takes the id of the model saved above, while
    // mdlno takes the text that goes with the driver's name.
    DbCon().execute(
        QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, dateofregistration, chassisno, enginno, Modlno,"
                       " MakeModalyear, typeofbody, classofVehicle, Colourofvehicle, Fuel, ODOMITER, drivername, mdlno,"
                       " Dateofissuvalidupto, issuiautho, typeoflice, PlaceofAccident, Causeandnarure)"
                       " VALUES (?, 'WB-02-AK-4471', '2011-09-14', 'MA3EUA61S00412345', 'K12MN1234567', ?, '2011', 'Saloon',"
                       " 'Private car', 'Silky silver', 'Petrol', '48210 km', 'Sunil Das', 'WB01 20090012345',"
                       " '11/05/2029', 'RTO Kolkata', 'LMV', 'Near Ruby crossing, E. M. Bypass', ?)"),
        {T, model, rtf(QStringLiteral("\\fs18 While going towards Garia the vehicle was hit on its front by a bus that "
                                      "jumped the signal.\\par"))});
    // This row has to exist before addTaxes opens it and before addBillCheck updates it.
    DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, ValontryExcess, ImposedExcess, Addtax,"
                                   " AddTwingchrg) VALUES (?, 15, 0, 0, 1, 750)"),
                    {T});
    storeParticulars(T, finalParticulars());
}

// One set serves both the assessment and the bill check. The leading numbers are what the lines
// refer to in taxType: parts use 1 (14.5) and labour uses 3 (12 and 3), so the rates given to the
// lines must stay equal to those here.
QList<TaxRow> taxSet()
{
    return {{1, QStringLiteral("Parts"), QStringLiteral("VAT on parts"), 14.5, 0},
            {2, QStringLiteral("Labour"), QStringLiteral("Works contract tax"), 4, 0},
            {3, QStringLiteral("Labour"), QStringLiteral("Service tax on labour"), 12, 3},
            {4, QStringLiteral("Painting"), QStringLiteral("VAT on painting material"), 14.5, 0}};
}

void addTaxes()
{
    // The set is stored twice from the same list: as rows of its own, and as fields in the
    // report's FinalSheet2 row.
    const QList<TaxRow> set = taxSet();
    TaxStore::saveAssessmentSet(T, set);
    Recordset page2;
    Rssetopen(page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {T});
    TaxStore::writeAssessmentFields(page2, set);
}

// Builds an assessment line with its assessed amount in exactly one field, picked by depClass; the
// other amount fields keep their defaults. For the bonnet, 'M' puts 6900 into assessedXdep while
// 7200 stays as the estimate. Quantities are fixed at one.
AssessmentLine line(qint32 sub, qint32 group, qint32 srno, const char* name, double estimated, double assessed, char depClass,
                    double tax1, double tax2 = 0)
{
    AssessmentLine l;
    l.subgroupcode = sub;
    l.groupcode = group;
    l.srno = srno;
    l.partLabour = QString::fromUtf8(name);
    l.estimated = estimated;
    l.aqty = QStringLiteral("1");
    l.eqty = QStringLiteral("1");
    switch (depClass) {
    case 'M': l.assessedXdep = assessed; break;
    case 'R': l.assessed50dep = assessed; break;
    case 'F': l.assessed30dep = assessed; break;
    case 'L': l.labour = assessed; break;
    // 'N' lands here, and so does a letter not listed above.
    default: l.nilDep = assessed; break;
    }
    l.tax1 = tax1;
    l.tax2 = tax2;
    // Group 1 holds the parts and takes tax 1; another group takes tax 3.
    l.taxType = group == 1 ? 1 : 3;
    return l;
}

void addAssessment()
{
    Recordset sheet;
    AssessmentStore::openSheet(sheet, T, false);
    // The lines cover the five depreciation letters and several sub-groups. Serial numbers start
    // again at 1 in group 2, so a number is unique only within its group.
    const std::vector<AssessmentLine> lines{
        line(1, 1, 1, "Front bumper", 4850, 4850, 'R', 14.5),
        line(1, 1, 2, "Bonnet", 7200, 6900, 'M', 14.5),
        line(1, 1, 3, "Head lamp assembly, right", 3650, 3650, 'N', 14.5),
        line(5, 1, 4, "Windshield glass", 5100, 5100, 'F', 14.5),
        line(6, 2, 1, "Removing and refitting of front bumper", 900, 700, 'L', 12, 3),
        line(9, 2, 2, "Radiator and condenser alignment", 1200, 1000, 'L', 12, 3),
        line(7, 2, 3, "Painting of bonnet and front bumper", 6500, 5800, 'L', 12, 3),
        line(13, 2, 4, "Denting of front panel", 1500, 1200, 'L', 12, 3),
    };
    for (const AssessmentLine& l : lines)
        AssessmentStore::saveLine(sheet, T, l);
    // A deleted line keeps its estimate of 1800 with nothing assessed, and continues the parts
    // numbering at 5.
    AssessmentLine refused = line(1, 1, 5, "Grille (not damaged in this accident)", 1800, 0, 'N', 14.5);
    refused.delitm = true;
    AssessmentStore::saveLine(sheet, T, refused);

    // The addendum is opened as a separate sheet, and its line also carries the addedDum flag.
    Recordset addendum;
    AssessmentStore::openSheet(addendum, T, true);
    AssessmentLine later = line(4, 1, 6, "Radiator fan motor", 2400, 2400, 'N', 14.5);
    later.addedDum = true;
    AssessmentStore::saveLine(addendum, T, later);

    // Each pair of shares adds up to 100: 60 and 40 for painting, 25 and 75 for denting.
    PaintPercentages shares;
    shares.paintMaterial = 60;
    shares.paintLabour = 40;
    shares.dentMaterial = 25;
    shares.dentLabour = 75;
    PaintStore::savePercentages(PaintSheet::Assessment, T, shares);
}


// The amounts are typed texts, not worked out from the assessment, so the net lines must be kept
// right by hand: 30282.26 - 1000.00 - 350.00 = 28932.26, and 520000.00 - 180000.00 = 340000.00.
// Deductions carry "-" and the net lines "GT".
void addLossBasis()
{
    std::vector<LossLine> lines{
        lossLine(1, "Repair basis", 1, "Cost of repairs as assessed", "30282.26", ""),
        lossLine(1, "Repair basis", 2, "Less: compulsory excess", "1000.00", "-"),
        lossLine(1, "Repair basis", 3, "Less: salvage value", "350.00", "-"),
        lossLine(1, "Repair basis", 4, "Net loss on repair basis", "28932.26", "GT"),
        lossLine(2, "Total loss basis", 1, "Insured declared value", "520000.00", ""),
        lossLine(2, "Total loss basis", 2, "Less: wreck value", "180000.00", "-"),
        lossLine(2, "Total loss basis", 3, "Net loss on total loss basis", "340000.00", "GT"),
    };
    LossStore::save(T, lines);
    // One basis is chosen and one is not, so a layout's treatment of both choices can be seen.
    LossStore::savePrintChoices(T, {{1, true}, {2, false}});
}

} // namespace

// lossId also serves as the groupId, so the lines of one basis share both numbers. The amount
// stays text and keeps its two decimals.
LossLine lossLine(int lossId, const char* basis, int srno, const char* caption, const char* amount, const char* symbol)
{
    LossLine l;
    l.lossId = lossId;
    l.groupId = lossId;
    l.groupnm = QString::fromUtf8(basis);
    l.srno = srno;
    l.leftHeading = QString::fromUtf8(caption);
    l.amount = QString::fromUtf8(amount);
    l.symbol = QString::fromUtf8(symbol);
    return l;
}

// Serial numbers start at 11, clear of the report's own lines, which end at 6. With parts = 2 the
// new parts get 11 and 12. A count of zero adds no lines of that kind.
void FinalReportFixture::addLines(int parts, int labour)
{
    Transaction lines;
    Recordset sheet;
    AssessmentStore::openSheet(sheet, T, false);
    for (int n = 1; n <= parts; ++n)
        AssessmentStore::saveLine(sheet, T, line(1, 1, 10 + n, qPrintable(QStringLiteral("Extra part %1").arg(n)), 100, 100, 'R', 14.5));
    for (int n = 1; n <= labour; ++n)
        AssessmentStore::saveLine(sheet, T, line(6, 2, 10 + n, qPrintable(QStringLiteral("Extra labour %1").arg(n)), 100, 100, 'L', 12, 3));
    lines.commit();
}

// Needs the report from add, because the UPDATE at the end changes an existing FinalSheet2 row and
// would do nothing without one.
void FinalReportFixture::addBillCheck()
{
    Transaction billCheck;
    struct Line
    {
        qint32 subgroup, group;
        const char* name;
        double metal, rubber, labour, tax1, tax2;
    };
    // Two amounts differ from the assessment on purpose of comparison by value: the bumper is
    // billed at 4600 against 4850 assessed, the painting at 5600 against 5800. A line fills one of
    // the three amount columns and leaves the others at zero.
    const Line lines[] = {
        {1, 1, "Front bumper", 0, 4600, 0, 14.5, 0},
        {1, 1, "Bonnet", 6900, 0, 0, 14.5, 0},
        {6, 2, "Removing and refitting of front bumper", 0, 0, 700, 12, 3},
        {7, 2, "Painting of bonnet and front bumper", 0, 0, 5600, 12, 3},
    };
    int srno = 0;
    for (const Line& l : lines) {
        BillCheckLine line;
        line.subgroupcode = l.subgroup;
        line.groupcode = l.group;
        // Numbering runs on from parts into labour, 1 to 4, unlike the assessment, where group 2
        // starts again at 1.
        line.srno = ++srno;
        line.partLabour = QString::fromLatin1(l.name);
        line.billno = QStringLiteral("INV/2014/318");
        // Labour lines get a null quantity.
        line.aqty = l.group == 1 ? QStringLiteral("1") : QString();
        line.assessedXdep = l.metal;
        line.assessed50dep = l.rubber;
        line.labour = l.labour;
        line.taxType = l.group == 1 ? 1 : 3;
        line.tax1 = l.tax1;
        line.tax2 = l.tax2;
        BillCheckStore::saveLine(T, line);
    }
    TaxStore::saveBillcheckSet(T, taxSet());
    PaintPercentages shares;
    shares.paintMaterial = 60;
    shares.paintLabour = 40;
    PaintStore::savePercentages(PaintSheet::BillCheck, T, shares);
    DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET AddtaxFbc = 1, ServiceTaxLab = 12, VATonpainting = 14.5, "
                                   "FbcDate = '2014-07-20' WHERE Transactionno = ?"),
                    {T});
    billCheck.commit();
}

void FinalReportFixture::add(int photoCount)
{
    // The transaction covers the database rows; the image files are written to disk as the loop
    // reaches them. The commit therefore stands after the last row.
    Transaction fixture;
    createPhotoTransactionTable();
    addLetterhead();
    addParticulars();
    addTaxes();
    addAssessment();
    addLossBasis();
    for (int i = 1; i <= photoCount; ++i) {
        // Four digits here: 1 gives DSC_0001.jpg.
        const QString file = QStringLiteral("DSC_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        writePhoto(programPath(QStringLiteral("Photo/FINAL_301/") + file), i);
        addPhotoRow(T, QStringLiteral("FINAL_301"), file);
    }
    fixture.commit();
}

} // namespace vesk::test
