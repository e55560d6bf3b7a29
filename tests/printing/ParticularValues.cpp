/*
 * Supplies known values for the particulars of a final and a spot survey report and checks that a
 * printed report shows them. Each ParticularValue names a table and field, the value to store and
 * the text expected on paper. storeParticulars writes a list into the rows of one report; after
 * the report has been printed, pageFaults looks for the expected texts in the page text and adds
 * two checks of the text itself. rowsWithoutValue compares a list with the fields recorded in
 * SpotFinalMaster, so that a field without a test value shows up.
 */
#include "ParticularValues.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace vesk::test {

namespace {

// The text is inserted unescaped, so it must not contain braces or backslashes, which RTF would
// read as its own.
QString rtf(const char* text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 ") + QString::fromUtf8(text) +
           QStringLiteral("\\par}");
}

// For columns printed as they are stored. Some dates are kept this way too, such as fvalidupto
// with "13/09/2021", and are then written in the form expected on paper.
ParticularValue text(const char* table, const char* field, const char* value)
{
    return {QString::fromLatin1(table), QString::fromLatin1(field), QString::fromUtf8(value), QString::fromUtf8(value)};
}

// Stores the ISO text and expects day, month and year: "2014-03-01" is looked for as "01/03/2014".
// The input must be a valid ISO date, as otherwise the expected text comes out empty.
ParticularValue date(const char* table, const char* field, const char* iso)
{
    const QDate d = QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
    return {QString::fromLatin1(table), QString::fromLatin1(field), QString::fromLatin1(iso),
            d.toString(QStringLiteral("dd/MM/yyyy"))};
}

// Expects two decimals and no grouping, whatever the locale: 520000 is looked for as "520000.00".
ParticularValue amount(const char* table, const char* field, double value)
{
    return {QString::fromLatin1(table), QString::fromLatin1(field), value, QString::number(value, 'f', 2)};
}

// Stores RTF but expects the bare text, so the check also shows that no RTF codes are left around
// it or in it.
ParticularValue memo(const char* table, const char* field, const char* value)
{
    return {QString::fromLatin1(table), QString::fromLatin1(field), rtf(value), QString::fromUtf8(value)};
}

// A key the fixture's masters hold: stored with the report's rows, shown by its name.
ParticularValue key(const char* table, const char* field, const char* shown)
{
    return {QString::fromLatin1(table), QString::fromLatin1(field), QVariant(), QString::fromUtf8(shown)};
}

// "2011" is not printed by "TR/2011/77812".
bool isPartOfWord(QChar c)
{
    return c.isLetterOrNumber() || c == u'/' || c == u'-';
}

// These names go into the UPDATE of storeParticulars and are compared exactly with the table names
// in rowsWithoutValue, so a change of spelling must be made in both places.
constexpr const char* Pol = "PolicyMaster";
constexpr const char* Sfr = "SpotFinalRegister";
constexpr const char* Spr = "SpotSheet2";

} // namespace

// The values are chosen to be told apart on the page, since printedOnceFaults counts how often
// each one appears. A few still occur inside others: "Kolkata", the place of survey, is also a
// word of several addresses, so a caller has to list PolicyMaster.Placeofsurvy among the fields
// that may appear elsewhere if those are printed too. Company, branch and model are keys and are
// not stored from here.
QList<ParticularValue> finalParticulars()
{
    return {
        text(Pol, "PolicyNo", "150400/31/14/6100000123"),
        text(Pol, "Policycover", "Package"),
        date(Pol, "PeriodFromdate", "2014-03-01"),
        date(Pol, "Periodtodate", "2015-02-28"),
        text(Pol, "PolicyIssuAuth", "Divisional Office IV, Kolkata"),
        amount(Pol, "SumInsured", 520000),
        amount(Sfr, "ConstNonEleIDV", 12000),
        amount(Sfr, "CostofEleIdv", 8500),
        amount(Sfr, "CostOfCnglpg", 26000),
        amount(Sfr, "ImposedExcess", 500),
        text(Pol, "Claimno", "MOT/CL/2014/5521"),
        key(Pol, "Companycode", "National Insurance Co. Ltd."),
        key(Pol, "Branchautocode", "DO-IV 150400, Kolkata"),
        text(Pol, "INSURED", "Ramesh Kumar Agarwal"),
        text(Pol, "INSUREDADDRESS", "22 Lake Road, Kolkata 700029"),
        text(Pol, "Hpawith", "HDFC Bank Ltd."),
        text(Pol, "Hpaddress", "Camac Street branch, Kolkata"),
        key(Sfr, "Modlno", "Swift Dzire VXi"),
        text(Sfr, "MakeModalyear", "2011"),
        text(Sfr, "chassisno", "MA3EUA61S00412345"),
        text(Sfr, "enginno", "K12MN1234567"),
        text(Sfr, "typeofbody", "Saloon"),
        text(Sfr, "classofVehicle", "Private car"),
        text(Sfr, "Colourofvehicle", "Silky silver"),
        text(Sfr, "Fuel", "Petrol"),
        text(Sfr, "CubicCapacityHp", "1197 cc"),
        text(Sfr, "regladewgh", "1505 kg"),
        text(Sfr, "unloadwegh", "1060 kg"),
        text(Sfr, "ODOMITER", "48210 km"),
        text(Sfr, "PerAccidentCondition", "Well maintained"),
        text(Sfr, "RegistereNo", "WB-02-AK-4471"),
        date(Sfr, "dateofregistration", "2011-09-14"),
        date(Sfr, "RegistrationValidiupto", "2026-09-13"),
        text(Sfr, "RegisterOwner", "R. K. Agarwal"),
        text(Sfr, "RegistrationCertificate", "Original seen and verified"),
        text(Sfr, "taxbokrecp", "TR/2011/77812"),
        text(Sfr, "taxbokperiod", "Lifetime tax paid"),
        text(Sfr, "RoadTaxVerificat", "Receipt seen"),
        text(Sfr, "permitno", "Not needed, private car"),
        text(Sfr, "pvalidupto", "No permit held"),
        text(Sfr, "typeofperm", "Not required"),
        text(Sfr, "routareope", "Kolkata and suburbs"),
        text(Sfr, "FitnessCertNo", "FC/WB/11/2290"),
        text(Sfr, "fvalidupto", "13/09/2021"),
        memo(Sfr, "Tripsheetrem", "No trip sheet is kept for a private car."),
        text(Sfr, "drivername", "Sunil Das"),
        text(Sfr, "draddress", "5 Gariahat Road, Kolkata 700019"),
        date(Sfr, "Dateofbirth", "1984-02-11"),
        text(Sfr, "mdlno", "WB01 20090012345"),
        date(Sfr, "Dateofissue2", "2009-05-12"),
        text(Sfr, "Dateofissuvalidupto", "11/05/2029"),
        text(Sfr, "issuiautho", "RTO Kolkata"),
        text(Sfr, "typeoflice", "LMV"),
        text(Sfr, "Natureoflicence", "Permanent"),
        text(Sfr, "Authorisedto", "Motor car and motor cycle"),
        text(Sfr, "badgeno", "B-7719"),
        text(Sfr, "Endorsements", "None recorded"),
        text(Sfr, "DrivingLiceionnse", "Verified"),
        text(Pol, "AccidentTheft", "Road accident"),
        date(Pol, "Dateandtimeofaccident", "2014-06-18"),
        text(Pol, "Dateandtimedescrip", "10.30 p.m."),
        text(Sfr, "PlaceofAccident", "Near Ruby crossing, E. M. Bypass"),
        memo(Sfr, "Causeandnarure", "While going towards Garia the vehicle was hit on its front by a bus that jumped the signal."),
        text(Sfr, "AccidentRepoPolic", "Reported at Tiljala police station"),
        text(Sfr, "rtpf", "GD entry 412"),
        memo(Sfr, "DetailsOfThirdParty", "The bus was not damaged; nobody was hurt."),
        date(Pol, "dateofAlltmentofSurvey1", "2014-06-19"),
        date(Pol, "Dateandtimeofsurvey1", "2014-06-21"),
        text(Pol, "Dateandtimeofsurvey", "11.15 a.m."),
        text(Pol, "Placeofsurvy", "Kolkata"),
        text(Pol, "PersonPresentDurngSurv", "Anil Ghosh, service advisor"),
        text(Pol, "SurveyedBy", "A. K. Sen"),
        text(Pol, "Noofvisit", "Two"),
    };
}

// Differs from the final list in its fields as well as its values: it adds entries for SpotSheet2,
// takes Tripsheetrem from that table instead of SpotFinalRegister, and leaves out the three
// amounts for accessories and fuel kit. A field added to one list is therefore not wanted in the
// other as a matter of course.
QList<ParticularValue> spotParticulars()
{
    return {
        text(Pol, "PolicyNo", "210300/31/14/01234"),
        text(Pol, "Policycover", "Package"),
        date(Pol, "PeriodFromdate", "2014-04-01"),
        date(Pol, "Periodtodate", "2015-03-31"),
        text(Pol, "PolicyIssuAuth", "Divisional Office III, Ahmedabad"),
        amount(Pol, "SumInsured", 385000),
        amount(Sfr, "ImposedExcess", 1000),
        text(Pol, "Claimno", "NIA/MOT/2014/8812"),
        key(Pol, "Companycode", "The New India Assurance Co. Ltd."),
        key(Pol, "Branchautocode", "DO-III 210300, Ahmedabad"),
        text(Pol, "INSURED", "Kiran Bhailal Parmar"),
        text(Pol, "INSUREDADDRESS", "12 Satellite Road, Ahmedabad 380015"),
        text(Pol, "Hpawith", "Bank of Baroda"),
        text(Pol, "Hpaddress", "Ellisbridge branch"),
        key(Sfr, "Modlno", "Indica Vista"),
        text(Sfr, "MakeModalyear", "2010"),
        text(Sfr, "chassisno", "MAT612345A9K00077"),
        text(Sfr, "enginno", "475IDI09XYZ"),
        text(Sfr, "typeofbody", "Hatchback"),
        text(Sfr, "classofVehicle", "Private car"),
        text(Sfr, "Colourofvehicle", "White"),
        text(Sfr, "Fuel", "Diesel"),
        text(Sfr, "CubicCapacityHp", "1396 cc"),
        text(Sfr, "regladewgh", "1520 kg"),
        text(Sfr, "unloadwegh", "1095 kg"),
        text(Sfr, "ODOMITER", "61,400 km"),
        text(Sfr, "PerAccidentCondition", "Fair"),
        text(Sfr, "RegistereNo", "GJ-01-KT-2290"),
        date(Sfr, "dateofregistration", "2010-02-03"),
        date(Sfr, "RegistrationValidiupto", "2025-02-02"),
        text(Sfr, "RegisterOwner", "K. B. Parmar"),
        text(Sfr, "RegistrationCertificate", "Copy seen"),
        text(Sfr, "taxbokrecp", "GJ/RT/2010/5531"),
        text(Sfr, "taxbokperiod", "One time tax paid"),
        text(Sfr, "RoadTaxVerificat", "Tax token seen"),
        text(Sfr, "permitno", "Private vehicle, no permit"),
        text(Sfr, "pvalidupto", "Permit not held"),
        text(Sfr, "typeofperm", "Nil"),
        text(Sfr, "routareope", "Ahmedabad district"),
        text(Sfr, "FitnessCertNo", "FIT/GJ01/10/884"),
        text(Sfr, "fvalidupto", "02/02/2022"),
        text(Spr, "PermitVerify", "Not applicable"),
        text(Spr, "fitnessCertificate", "Valid certificate seen"),
        text(Spr, "LoadCarryingCapacity", "5 persons"),
        text(Spr, "LoadCarryingAttimeofaccident", "3 persons"),
        text(Spr, "TripSheetNumber", "No trip sheet"),
        memo(Spr, "Tripsheetrem", "A private car keeps no trip sheet."),
        text(Sfr, "drivername", "Jignesh Patel"),
        text(Sfr, "draddress", "B-14 Shyamal Row Houses, Ahmedabad"),
        date(Sfr, "Dateofbirth", "1979-10-23"),
        text(Sfr, "mdlno", "GJ01 20080045678"),
        date(Sfr, "Dateofissue2", "2008-03-17"),
        text(Sfr, "Dateofissuvalidupto", "16/03/2028"),
        text(Sfr, "issuiautho", "RTO Ahmedabad"),
        text(Sfr, "typeoflice", "LMV-NT"),
        text(Sfr, "Natureoflicence", "Smart card"),
        text(Sfr, "Authorisedto", "Light motor vehicles"),
        text(Sfr, "badgeno", "Badge not held"),
        text(Sfr, "Endorsements", "No endorsement"),
        text(Sfr, "DrivingLiceionnse", "Verified with RTO"),
        text(Pol, "AccidentTheft", "Road accident"),
        date(Pol, "Dateandtimeofaccident", "2014-08-09"),
        text(Pol, "Dateandtimedescrip", "07.45 a.m."),
        text(Sfr, "PlaceofAccident", "Near Vaishnodevi circle"),
        memo(Sfr, "Causeandnarure", "A truck overtaking from the left hit the vehicle on its right side."),
        memo(Spr, "detollchal", "The vehicle was going towards Gandhinagar at about 40 km/h."),
        text(Spr, "PointOfImpact", "Right side, front door"),
        text(Sfr, "AccidentRepoPolic", "Informed Sarkhej police"),
        text(Sfr, "rtpf", "Entry 88/2014"),
        text(Spr, "Nameofpolicestation", "Sarkhej police station"),
        text(Spr, "stationdiaryno", "SD 114/2014"),
        text(Spr, "PanchanamaText", "Not drawn"),
        text(Spr, "Actionteckanpolic", "None"),
        memo(Sfr, "DetailsOfThirdParty", "The truck drove away; its number was noted by a witness."),
        date(Pol, "dateofAlltmentofSurvey1", "2014-08-10"),
        date(Pol, "Dateandtimeofsurvey1", "2014-08-11"),
        text(Pol, "Dateandtimeofsurvey", "09.30 a.m."),
        text(Pol, "Placeofsurvy", "Sarkhej-Gandhinagar highway"),
        text(Pol, "PersonPresentDurngSurv", "Mehul Shah, brother of the insured"),
        text(Pol, "SurveyedBy", "N. R. Shah"),
        text(Pol, "Noofvisit", "Single visit"),
        text(Spr, "Vechiclewillbeshiftedto", "Shivam Motors, Bodakdev"),
        text(Spr, "Insuredname", "Kiran B. Parmar, in person"),
        text(Spr, "Address", "14 Jodhpur Cross Road, Ahmedabad"),
        text(Spr, "relation", "Self"),
        memo(Spr, "actiontak", "Photographs taken; the insured told to lodge the claim."),
        memo(Spr, "anyotherco", "The road was wet after rain."),
    };
}

// Both entries are made with key, so storeParticulars would leave these columns alone. The
// report's row must already hold what makes these texts print. The same goes for the spot report's
// pair below.
QList<ParticularValue> finalEndRemarks()
{
    return {key(Pol, "Remark", "Parts were replaced only where repair was not possible."),
            key(Pol, "Enclose", "Claim form signed by the insured")};
}

QList<ParticularValue> spotEndRemarks()
{
    return {key(Pol, "Remark", "The vehicle stood at the spot; the insured was present during the survey."),
            key(Pol, "Enclose", "Copy of the driving licence")};
}

// Runs one UPDATE per value and inserts nothing, so the report must already have its row in each
// table named by the list; where the row is absent the value is not stored. Table and field are
// put into the SQL text because names cannot be bound, while the value and the transaction number
// are bound.
void storeParticulars(qint32 transactionno, const QList<ParticularValue>& values)
{
    for (const ParticularValue& v : values)
        if (!v.stored.isNull())
            DbCon().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Transactionno = ?").arg(v.table, v.field),
                            {v.stored, transactionno});
}

// Reads, for each page number given, the fields that SpotFinalMaster marks as saved and not
// cancelled, and returns those with no entry in the list as "Table.Field". A field that occurs in
// several rows or pages is reported as often as it occurs, and an empty result means the list
// covers them all.
QStringList rowsWithoutValue(const QStringList& pages, const QList<ParticularValue>& values)
{
    QStringList missing;
    for (const QString& page : pages) {
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT FieldNameS, Recordsets FROM SpotFinalMaster"
                                                   " WHERE PgNo = ? AND SaveData <> 0 AND Iscanceledit = 0"),
                                    {page});
        while (q.next()) {
            const QString tag = q.value(1).toString();
            // The tags are compared with their exact case, and whatever is not one of the three,
            // an empty tag included, falls to SpotFinalRegister. The lists above hold nothing for
            // FinalSheet2, so a row tagged FIR is reported as missing when checked against them.
            const QString table = tag == QLatin1String("Pol")   ? QStringLiteral("PolicyMaster")
                                  : tag == QLatin1String("SPR") ? QStringLiteral("SpotSheet2")
                                  : tag == QLatin1String("FIR") ? QStringLiteral("FinalSheet2")
                                                                : QStringLiteral("SpotFinalRegister");
            const QString field = q.value(0).toString();
            // The field is compared without regard to case, since SQL column names may be spelled
            // differently in the table and in the lists; the table name must match exactly.
            const bool has = std::any_of(values.cbegin(), values.cend(), [&](const ParticularValue& v) {
                return v.table == table && v.field.compare(field, Qt::CaseInsensitive) == 0;
            });
            if (!has)
                missing << table + u'.' + field;
        }
    }
    return missing;
}

// Returns a line for each value that is absent from the text or stands there more than once. The
// entries of alsoElsewhere are "Table.Field" names, spelled as in the list.
QStringList printedOnceFaults(const QString& text, const QList<ParticularValue>& values,
                              const QStringList& alsoElsewhere)
{
    // Runs of spaces and line breaks become single spaces, here and in the expected text, so a
    // value that was wrapped over two lines on the page is still found.
    const QString page = text.simplified();
    QStringList faults;
    for (const ParticularValue& v : values) {
        const QString shown = v.printed.simplified();
        int times = 0;
        // The search goes on one character after each hit, not after its end, so a hit that is
        // rejected cannot hide a proper one overlapping it. Case matters: "Verified" is not found
        // in "Original seen and verified".
        for (qsizetype at = page.indexOf(shown); at >= 0; at = page.indexOf(shown, at + 1)) {
            const qsizetype end = at + shown.size();
            // A hit counts when it stands as a whole word; the start and end of the text serve as
            // borders. The excess "500.00" is also found inside "8500.00", but the 8 before it
            // rejects that hit, and "2011" in "14/09/2011" is rejected for the slash.
            const bool wordBefore = at > 0 && isPartOfWord(page.at(at - 1));
            const bool wordAfter = end < page.size() && isPartOfWord(page.at(end));
            if (!wordBefore && !wordAfter)
                ++times;
        }
        const QString name = v.table + u'.' + v.field;
        // A value missing from the page is a fault in any case; being listed in alsoElsewhere
        // excuses just the repeats.
        if (times == 0 || (times > 1 && !alsoElsewhere.contains(name)))
            faults << QStringLiteral("%1 \"%2\" printed %3 times").arg(name, shown).arg(times);
    }
    return faults;
}

// Finds names of layouts that have found their way onto the printed page, in any case and in the
// order they appear, repeats included. An empty list means none was found.
QStringList layoutNamesIn(const QString& text)
{
    // Built once and kept for later calls. The optional letters let "Standard", "Standerd" and
    // "Standrd" all match, and the digit after "Format" or "Report" may be absent. The word
    // borders keep "information" and "formatted" from matching "Format".
    static const QRegularExpression names(
        QStringLiteral("\\b(?:Format ?\\d?|Standa?e?rd Report ?\\d?|HUB System(?: Report)?|Classic \\d|TATA AIG)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = names.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Returns the lines where a separator was printed though the value beside it is missing. It needs
// the text with its line breaks, because the pattern looks at the end of each line.
QStringList straySeparators(const QString& text)
{
    // Four endings count: "01/03/2014 to" without an end date, a digit with a comma after it, a
    // dash after a space, and a colon followed directly by "to", as in "Period : to 28/02/2015",
    // where the start is missing. The look-behind spares a line ending in "up to", which is
    // ordinary wording for a label.
    static const QRegularExpression open(QStringLiteral("(?:(?<!\\bup)\\s+to|\\d,|\\s-|:\\s*to\\s.*)$"));
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (open.match(line.trimmed()).hasMatch())
            lines << line.trimmed();
    return lines;
}

// Empties the date columns that make up periods, so that a print shows whether the words and
// dashes between them go away as well, which straySeparators can tell. It has to run after
// storeParticulars, which would fill most of these columns again. The expected dates in the lists
// no longer fit the report afterwards.
void clearPeriods(qint32 transactionno)
{
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PeriodFromdate = NULL, Periodtodate = NULL"
                                   " WHERE Transactionno = ?"),
                    {transactionno});
    // Dateofissuvalidupto is cleared with the date columns although the lists fill it as text,
    // because it is the end of the licence period.
    DbCon().execute(QStringLiteral("UPDATE SpotFinalRegister SET dateoissue = NULL, Dateofissue2 = NULL,"
                                   " Dateofissuvalidupto = NULL, dateofregistration = NULL, RegistrationValidiupto = NULL"
                                   " WHERE Transactionno = ?"),
                    {transactionno});
}

// Joins the results of the three checks, so one call reports all kinds of fault together, and an
// empty list means the page passed each of them. The text is handed on as it came:
// printedOnceFaults joins the lines for itself, while straySeparators needs them apart.
QStringList pageFaults(const QString& text, const QList<ParticularValue>& values, const QStringList& alsoElsewhere)
{
    return printedOnceFaults(text, values, alsoElsewhere) + layoutNamesIn(text) + straySeparators(text);
}

} // namespace vesk::test
