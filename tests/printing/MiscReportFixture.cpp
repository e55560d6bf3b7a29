/*
 * Fills the test database with four survey reports for the printing tests. Small helpers each wrap
 * one INSERT and take their values by position, with the report's transaction number first.
 * addMiscReports opens a Transaction, writes the letterhead, the company and branch and the
 * narrative headings, then each report's own rows, and commits at the end. The rows hang together
 * by plain numbers: the transaction number ties a report's rows to each other, and the company,
 * branch and heading numbers used by the reports are the ones inserted before them.
 */
#include "MiscReportFixture.h"
#include "DemoFixture.h"

#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace vesk::test {

using namespace MiscReport;

namespace {

// The body goes in unescaped, so callers can pass control words such as \qc or \par, and a literal
// brace or backslash would be read as RTF. The space after \fs20 ends that control word and is not
// printed.
QString rtf(const QString& body)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + body + QStringLiteral("\\par}");
}

// The SQL text is read as UTF-8, and each question mark takes the next entry of values in order,
// so a list must have as many entries as the statement has marks.
void exec(const char* sql, const QVariantList& values = {})
{
    DbCon().execute(QString::fromUtf8(sql), values);
}

// Takes 19 values after t, in the order of the column list but without Companycode, Branchautocode
// and CompID, which are fixed at 11, 21 and 1. The fourth value is therefore PolicyNo, not the
// company. A new column needs a mark here and an entry in each of the four calls.
void addPolicy(qint32 t, const QVariantList& values)
{
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, Companycode, Branchautocode, PolicyNo,"
         " PeriodFromdate, Periodtodate, Claimno, INSURED, INSUREDADDRESS, Dateandtimeofaccident, Dateandtimeofsurvey1,"
         " Placeofsurvy, PersonPresentDurngSurv, SurveyedBy, Remark, LessExcess, LessSalvage, CompID, Shiftto, PolicyCode)"
         " VALUES (?, ?, ?, ?, 11, 21, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
         QVariantList{t} + values);
}

// Takes 29 values after t, one for each remaining column in the listed order. Nothing checks names
// against positions, so a value left out shifts all that follow; a column without a value needs
// none() in its place.
void addMem(qint32 t, const QVariantList& values)
{
    exec("INSERT INTO MachEleMast (Transactionno, INSTRUCTION, INCIDENCE, SuminsuredText, SumInsureForDamage,"
         " ReinstementValue, ReinstementValueText, SrnoofDamage, TypeOFPolicy, Othercoverage, OthercoverageLabel,"
         " LessexcessText, LessSalvageTExt, LessUnderinsured, UIPercentage, AssHed, AssDesc, LEssDepText, TypeOfRisk, Dep,"
         " Perielsifcovered, PropertyInsured, NetlossTExt, Totallloss, Totallosstext, TotallosValue, LEssDep,"
         " LessSalvageTotalloss, LessUIPercentage, LEssExcessTotlos)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         QVariantList{t} + values);
}

// Stores the same text twice: plain in Description and as RTF in Description2. The replace works
// on a copy, because it changes the string in place and the plain text must keep its line breaks.
// "a\nb" becomes "a\par b", where the space ends the control word.
void addNarrative(qint32 t, int hedId, int srno, const QString& text)
{
    exec("INSERT INTO MachEleTran (Transactionno, HedId, Srno, Description, Description2) VALUES (?, ?, ?, ?, ?)",
         {t, hedId, srno, text, rtf(QString(text).replace(u'\n', QStringLiteral("\\par ")))});
}

// The two amounts go to separate columns, assessed to Assessed and depreciable to xdep. Each loss
// line below fills one of them and passes 0 for the other.
void addLine(qint32 t, int srno, const QString& details, double claimed, double assessed, double depreciable)
{
    exec("INSERT INTO MMEEBAssessment (Transactionno, Srno, Details, Details2, Claimed, Assessed, xdep)"
         " VALUES (?, ?, ?, ?, ?, ?, ?)",
         {t, srno, details, rtf(details), claimed, assessed, depreciable});
}

// A null variant that still has the type QString, which differs from an empty string. It holds the
// place of a column without a value, for dates and amounts as well as texts.
QVariant none()
{
    return QVariant(QMetaType::fromType<QString>());
}

} // namespace

void addMiscReports()
{
    // All inserts and updates below run between this line and the commit at the end of the
    // function.
    Transaction fixture;
    test::createPhotoTransactionTable();
    // An UPDATE, so the TitelMaster row with CompId 1 must exist beforehand; without it nothing
    // changes and no letterhead is set. The four RTF blocks fill FirstLine, HeaderLeft,
    // HeaderRight and Footer in that order.
    exec("UPDATE TitelMaster SET Companyname = 'KULKARNI & ASSOCIATES', Licence = 'SLA-22871 valid up to 31/03/2028',"
         " FirstLine = ?, HeaderLeft = ?, HeaderRight = ?, Footer = ? WHERE CompId = 1",
         {rtf(QStringLiteral("\\qc Insurance Surveyors and Loss Assessors")),
          rtf(QStringLiteral("14 Fergusson College Road\\par Pune 411004")),
          rtf(QStringLiteral("\\qr Phone 020 2553 1180\\par\\qr kulkarni.assoc@example.in")),
          rtf(QStringLiteral("\\qc Offices at Mumbai and Nashik"))});
    // The codes 11 here and 21 in the next insert are the ones written into the SQL of addPolicy.
    // Change them in both places, or the reports lose their company and branch.
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (11, 'The Oriental Insurance Co. Ltd.')");
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1, City)"
         " VALUES (21, 11, '141200', 'DO-II', 'Oriental House, Shivaji Nagar', 'Pune')");
    // Number, heading and kind. The number serves as both HedId and DefaSrno and is what the
    // addNarrative calls pass; the kind is the same code as the Shiftto value given to addPolicy,
    // so 1 to 3 belong to the fire reports.
    const char* headings[][3] = {{"1", "Occupancy and construction of the premises", "FIR"},
                                 {"2", "Cause of the fire", "FIR"},
                                 {"3", "Fire fighting and the extent of the damage", "FIR"},
                                 {"4", "Description of the machine", "ENG"},
                                 {"5", "Cause of the breakdown", "ENG"},
                                 {"6", "Repairs carried out", "ENG"},
                                 {"7", "Nature of the loss", "MIS"},
                                 {"8", "Cause of the loss", "MIS"}};
    for (const auto& h : headings)
        exec("INSERT INTO HeadingMaster (HedId, Heading, Shiftto, DefaSrno) VALUES (?, ?, ?, ?)",
             {QString::fromLatin1(h[0]).toInt(), QString::fromLatin1(h[1]), QString::fromLatin1(h[2]),
              QString::fromLatin1(h[0]).toInt()});

    // The excess of 10000 and the salvage of 42000 are quoted again as words in the addMem call
    // below, so the two calls have to change together.
    addPolicy(Fire, {41, "FI-41/2026", "2026-09-18", "141200/11/2026/771", "2026-04-01", "2027-03-31", "OIC/FIRE/0091",
                     "Shree Ganesh Textiles", "Gala 7, Market Yard, Pune 411037", "2026-08-12", "2026-08-14",
                     "Market Yard, Pune", none(), "S. Kulkarni",
                     rtf(QStringLiteral("The insured has co-operated fully during the survey. The claim papers are "
                                        "complete.")),
                     10000, 42000, "FIR", 8});
    // The percentage 20 is stored, not worked out here, and has to fit the sums: 3,125,000 at risk
    // less 2,500,000 insured leaves 625,000, which is 20% of the value at risk. The text for
    // under-insurance names the same sums, and the depreciation text the same 15%.
    addMem(Fire, {"Instructions received from the Divisional Office by telephone on 12/08/2026, confirmed by letter "
                  "OIC/CL/2026/771 of 13/08/2026.",
                  "A fire broke out in the godown of the insured at about 02:30 hours on 12/08/2026. The fire brigade "
                  "was called and put out the fire by 05:00 hours.",
                  "Sum insured on stock and building", 2500000, 3125000, "Value of stock and building at risk", none(),
                  "Standard Fire and Special Perils Policy", none(), none(),
                  "Excess of Rs. 10,000 under the policy.", "Burnt yarn sold to a scrap dealer for Rs. 42,000.",
                  "The stock and building were insured for Rs. 25,00,000 against a value at risk of Rs. 31,25,000.",
                  20, "Assessment of the loss", rtf(QStringLiteral("We assessed the loss on the basis of the stock "
                                                                  "records and the repair estimates, as follows.")),
                  "Depreciation of 15% on the building repairs and wiring, by their age.", "Godown", 15,
                  "Fire, lightning, explosion", "Stock of cotton yarn and the godown building",
                  "Loss Adjustment :", 0, "Loss Adjustment on Total Loss Basis :", none(), none(), none(), none(),
                  none()});
    addNarrative(Fire, 1, 1, "The godown is a single storey building of brick walls with a roof of asbestos sheets, used "
                             "for storing cotton yarn in bales.");
    addNarrative(Fire, 2, 2, "The fire started from a short circuit in the main switchboard; the fire brigade's report "
                             "agrees.");
    // The row exists but its text is empty: Description is an empty string and Description2 an RTF
    // document with just an empty paragraph. This gives the report a heading that has nothing
    // under it.
    addNarrative(Fire, 3, 3, "");
    // The first line has its amount in Assessed, the next two in xdep. The three add up to
    // 1,155,000 claimed, 712,500 assessed and 234,500 in xdep.
    addLine(Fire, 1, QStringLiteral("Cotton yarn, 120 bales burnt and wetted"), 850000, 712500, 0);
    addLine(Fire, 2, QStringLiteral("Repairs to the roof and the plaster of the godown"), 240000, 0, 186000);
    addLine(Fire, 3, QStringLiteral("Electrical wiring and the switchboard"), 65000, 0, 48500);
    // The number is padded to three digits, so the files are IMG_001.jpg and IMG_002.jpg. The
    // folder name is spelled out in both calls and contains the value of Fire, so it does not
    // follow if that constant changes.
    for (int i = 1; i <= 2; ++i) {
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        test::writePhoto(programPath(QStringLiteral("Photo/FIRE_571/") + file), i);
        test::addPhotoRow(Fire, QStringLiteral("FIRE_571"), file);
    }

    addPolicy(Engineering, {12, "EN-12/2026", "2026-10-05", "141200/44/2026/120", "2026-01-01", "2026-12-31",
                            "OIC/MB/0033", "Precision Auto Components Pvt. Ltd.", "Plot 18, MIDC Bhosari, Pune 411026",
                            "2026-09-21", "2026-09-23", "MIDC Bhosari, Pune", "Mr. A. Patil (maintenance manager)",
                            "S. Kulkarni", none(), 5000, 2500, "ENG", 7});
    // Sum insured and reinstatement value are both 1,800,000, which fits the under-insurance of 0.
    // This is the one report with a SrnoofDamage and with another cover and its label.
    addMem(Engineering, {none(), "The spindle motor of the CNC lathe stopped while running and smoke came out of its "
                                 "terminal box.",
                         none(), 1800000, 1800000, none(), "CNC-LT-2291", "Machinery Breakdown Policy",
                         "Deterioration of stock", "Other cover", none(), none(), none(), 0, none(), none(), none(),
                         "Machine shop", 10, "Breakdown", "CNC lathe, make Ace Micromatic", "Loss Adjustment :", 0,
                         none(), none(), none(), none(), none(), none()});
    addNarrative(Engineering, 4, 4, "CNC turning centre, make Ace Micromatic, model LT-20, installed in 2019.");
    addNarrative(Engineering, 5, 5, "Failure of the winding insulation of the spindle motor by a voltage surge.");
    addNarrative(Engineering, 6, 6, "The motor was rewound and its bearings replaced by the authorised service centre.");
    addLine(Engineering, 1, QStringLiteral("Rewinding of the spindle motor"), 185000, 0, 142000);
    addLine(Engineering, 2, QStringLiteral("Bearings of the spindle motor"), 36000, 0, 28800);
    addLine(Engineering, 3, QStringLiteral("Labour for dismantling and refitting"), 25000, 21000, 0);

    addPolicy(Miscellaneous, {5, "MI-5/2026", "2026-11-02", "141200/48/2026/051", "2026-06-01", "2027-05-31",
                              "OIC/EEI/0007", "Sai Diagnostics", "Shop 3, Karve Road, Pune 411038", "2026-10-19",
                              "2026-10-21", "Karve Road, Pune", none(), "S. Kulkarni", none(), 2500, 0, "MIS", 6});
    // Totallloss is 1 here and 0 in the other two calls, and the last five values are filled in:
    // 145000 as the value, 20 for depreciation, 4000 for salvage, 0 for under-insurance and 2500
    // for the excess. That excess equals the one given to addPolicy, while the salvage there is 0.
    addMem(Miscellaneous, {none(), "Lightning struck near the clinic on 19/10/2026 and the UPS system failed.", none(),
                           300000, none(), none(), none(), "Electronic Equipment Insurance Policy", none(), none(),
                           none(), none(), none(), 0, none(), none(), none(), "Diagnostic centre", 20, none(),
                           "UPS system 10 kVA", "Loss Adjustment :", 1, "Loss Adjustment on Total Loss Basis :", 145000,
                           20, 4000, 0, 2500});
    addNarrative(Miscellaneous, 7, 7, "The UPS system of 10 kVA was found burnt inside.");
    addLine(Miscellaneous, 1, QStringLiteral("Repair of the UPS system: power board and batteries"), 60000, 0, 48000);

    // This report gets its PolicyMaster row and nothing else: no MachEleMast row, narrative, loss
    // line or photograph. Its policy number, accident and survey dates, place, remark, excess and
    // salvage are null too, so a layout meets missing rows as well as missing values.
    addPolicy(Bare, {42, "FI-42/2026", "2026-09-20", none(), "2026-04-01", "2027-03-31", "OIC/FIRE/0092",
                     "Shree Traders", "Gala 9, Market Yard, Pune 411037", none(), none(), none(), none(), none(), none(),
                     none(), none(), "FIR", 8});
    fixture.commit();
}

} // namespace vesk::test
