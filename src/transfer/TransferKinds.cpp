/*
 * Describes, as plain data, which tables each report kind's transfer file holds, how their rows
 * are chosen and which columns carry a link that needs special handling. Small builders each make
 * one table entry or a short list of them, the kind functions assemble these into a TransferKind,
 * and forShiftto picks the kind by a report's code. The lookups on TransferKind and TransferTable
 * then read the declarations back by table and column name, ignoring case. A kind is built afresh
 * on each call, so changing one caller's copy affects no other.
 */
#include "transfer/TransferKinds.h"

#include "photos/PhotoTabVariant.h"

namespace vesk {

// The pointer leads into this kind's own list, so it is good only while the kind lives and its
// tables stay unchanged. Keep the kind in a variable first; a pointer taken from
// forShiftto(code).table(name) would dangle at the end of the statement.
const TransferTable* TransferKind::table(const QString& wanted) const
{
    for (const TransferTable& t : tables)
        if (t.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// The first link of a column wins, so a second one declared for the same column has no effect.
// nullptr means an ordinary column, which takesFileValue lets through.
const TransferColumnLink* TransferTable::link(const QString& column) const
{
    for (const TransferColumnLink& l : links)
        if (l.column.compare(column, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

// Decides whether a column's value may be taken as the file holds it. For PolicyMaster, Reciptno
// gives false because of its Receipt link, while IsExported gives true although it is linked as
// KeptOnUpdate.
bool TransferTable::takesFileValue(const QString& column, bool rowidAlias) const
{
    // Keys are refused before links are looked at, so a link declared on a key column cannot let
    // its value through.
    if (rowidAlias || column.compare(reportColumn, Qt::CaseInsensitive) == 0 || column.compare(rowKey, Qt::CaseInsensitive) == 0)
        return false;
    // These are the keys by which the selections below find insurer, office, make and model. They
    // are refused in every table, with or without a link; folding first makes "Modlno" and
    // "modlno" the same.
    const QString folded = column.toLower();
    if (folded == QLatin1String("companycode") || folded == QLatin1String("branchautocode") || folded == QLatin1String("makeno")
        || folded == QLatin1String("modlno"))
        return false;
    // Only these four links hold a value back. A link kind added to TransferLink later counts as
    // taken until it is listed here.
    const TransferColumnLink* l = link(column);
    return !l
        || (l->link != TransferLink::Receipt && l->link != TransferLink::Dropped && l->link != TransferLink::KindCode
            && l->link != TransferLink::PaidAtOrigin);
}

namespace TransferKinds {

namespace {

// Only this builder sets imported; whole() and selected() leave it at its default. UpdateChanges
// depends on the mark when it looks for the table that holds the vehicle.
TransferTable reportRows(const QString& name, const QString& rowKey = {}, QList<TransferColumnLink> links = {})
{
    TransferTable t;
    t.name = name;
    t.imported = true;
    t.rowKey = rowKey;
    t.links = std::move(links);
    return t;
}

// A table with one row per report.
TransferTable reportRow(const QString& name, QList<TransferColumnLink> links = {})
{
    // No row key is named, since the report's number alone finds the single row. The limit of one
    // is also how UpdateChanges recognises such a table.
    TransferTable t = reportRows(name, {}, std::move(links));
    t.maxRows = 1;
    return t;
}

// For lists that do not depend on the report: no condition, row key or limit is set here.
TransferTable whole(const QString& name)
{
    TransferTable t;
    t.name = name;
    t.rows = TransferRows::Whole;
    return t;
}

// The condition must hold exactly one "?", which stands for the report's Transactionno, as in each
// selection below. One row at most is expected, because each looks up a single record the report
// names.
TransferTable selected(const QString& name, const QString& where)
{
    TransferTable t;
    t.name = name;
    t.rows = TransferRows::Selected;
    t.where = where;
    t.maxRows = 1;
    return t;
}

TransferTable policyMaster()
{
    // Of these links, takesFileValue refuses the columns marked KindCode, Receipt and
    // PaidAtOrigin; the kept, origin and photo folder columns pass it.
    return reportRow(QStringLiteral("PolicyMaster"), {{QStringLiteral("Shiftto"), TransferLink::KindCode},
                                                      {QStringLiteral("Reciptno"), TransferLink::Receipt},
                                                      {QStringLiteral("CloseReport"), TransferLink::KeptOnUpdate},
                                                      {QStringLiteral("IsExported"), TransferLink::KeptOnUpdate},
                                                      {QStringLiteral("PaidAtOrigin"), TransferLink::PaidAtOrigin},
                                                      {QStringLiteral("ExportOrigin"), TransferLink::Origin},
                                                      {QStringLiteral("ExportId"), TransferLink::Origin},
                                                      {QStringLiteral("Photofolder"), TransferLink::PhotoFolder}});
}

// The insurer and office the report's PolicyMaster row names.
TransferTable insurer()
{
    return selected(QStringLiteral("Companymaster"),
                    QStringLiteral("Companycode IN (SELECT Companycode FROM PolicyMaster WHERE Transactionno = ?)"));
}

TransferTable office()
{
    // The second condition leaves out an office whose CompanyCode has no row in Companymaster.
    // officeOnly() has no such test.
    return selected(QStringLiteral("Companysub"),
                    QStringLiteral("Branchautocode IN (SELECT Branchautocode FROM PolicyMaster WHERE Transactionno = ?) "
                                   "AND CompanyCode IN (SELECT Companycode FROM Companymaster)"));
}

// The office the report names and the insurer that office belongs to.
TransferTable insurerOfOffice()
{
    // The insurer is reached through the office, not through PolicyMaster.Companycode. If the
    // report names office 7 and that office has CompanyCode 3, insurer 3 is selected whatever the
    // report's own Companycode says.
    return selected(QStringLiteral("Companymaster"),
                    QStringLiteral("Companycode IN (SELECT s.CompanyCode FROM Companysub s JOIN PolicyMaster p "
                                   "ON p.Branchautocode = s.Branchautocode WHERE p.Transactionno = ?)"));
}

TransferTable officeOnly()
{
    return selected(QStringLiteral("Companysub"),
                    QStringLiteral("Branchautocode IN (SELECT Branchautocode FROM PolicyMaster WHERE Transactionno = ?)"));
}

// The model a table of the report names, and its make.
TransferTable make(const QString& modelTable)
{
    // Goes from the report's row to its model and on to the make: Modlno 12 in the report table
    // leads to Model row 12, and its Makeno 4 to Make row 4. The table name goes into the SQL
    // unquoted, so pass a plain name of a table that has both Modlno and Transactionno.
    return selected(QStringLiteral("Make"),
                    QStringLiteral("Makeno IN (SELECT m.Makeno FROM Model m JOIN %1 r ON r.Modlno = m.Modlno "
                                   "WHERE r.Transactionno = ?)")
                        .arg(modelTable));
}

// Pass the same table as to make(), or the model and the make may come from different rows.
TransferTable model(const QString& modelTable)
{
    return selected(QStringLiteral("Model"),
                    QStringLiteral("Modlno IN (SELECT Modlno FROM %1 WHERE Transactionno = ?)").arg(modelTable));
}

TransferTable heading()
{
    return selected(QStringLiteral("PolicyHeading"),
                    QStringLiteral("PolicyCode IN (SELECT PolicyCode FROM PolicyMaster WHERE Transactionno = ?)"));
}

TransferTable letterhead()
{
    // SQLite ignores case in column names, so CompId and CompID match.
    return selected(QStringLiteral("TitelMaster"),
                    QStringLiteral("CompId IN (SELECT CompID FROM PolicyMaster WHERE Transactionno = ?)"));
}

TransferTable photoRows()
{
    return reportRows(QStringLiteral("phototransaction"), QStringLiteral("Idno"),
                      {{QStringLiteral("Pathname"), TransferLink::PhotoPathname},
                       {QStringLiteral("Filename1"), TransferLink::PhotoFile}});
}

TransferTable photoPaths()
{
    return reportRows(QStringLiteral("PhotoPath"), QStringLiteral("PhotoPathId"),
                      {{QStringLiteral("Pathname"), TransferLink::PhotoPathname}});
}

// The fee bill's expense tables, in the order the windows write them.
QList<TransferTable> expenses()
{
    // UpdateChanges counts the lines of these tables and of SurveyfeeBill from a list of its own;
    // a table added here must be added there to be counted.
    return {reportRows(QStringLiteral("halting_details"), QStringLiteral("hetid")),
            reportRows(QStringLiteral("other_details"), QStringLiteral("otid")),
            reportRows(QStringLiteral("travelling_details"), QStringLiteral("trn_id"))};
}

TransferTable feeBill()
{
    return reportRows(QStringLiteral("SurveyfeeBill"), QStringLiteral("Billid"));
}

// What the final and spot reports share. The flag chooses only the photo folder prefix; name,
// codes and file prefix are left for the caller to fill in.
TransferKind motorCommon(bool finalReport)
{
    TransferKind k;
    k.hasVehicle = true;
    k.namedByKey = true;
    k.photoPrefix = PhotoFolderPrefixes::motor(finalReport);
    // One name serves make(), model() and the report's own row, so all three read the same table.
    const QString vehicle = QStringLiteral("SpotFinalRegister");
    k.tables = {policyMaster(),
                insurer(),
                office(),
                make(vehicle),
                model(vehicle),
                whole(QStringLiteral("AssessmentRemark")),
                reportRows(QStringLiteral("LetterAtch"), QStringLiteral("LeterId")),
                photoPaths(),
                photoRows(),
                whole(QStringLiteral("RemarkMaster")),
                whole(QStringLiteral("SpotFinalMaster")),
                reportRow(vehicle),
                heading(),
                whole(QStringLiteral("BillShowMaster"))};
    k.tables += expenses();
    k.tables += feeBill();
    return k;
}

} // namespace

TransferKind motorFinal()
{
    TransferKind k = motorCommon(true);
    k.name = QStringLiteral("final report");
    // Both codes mean this kind, and forShiftto leads either of them here.
    k.codes = {QStringLiteral("MOT"), QStringLiteral("FIN")};
    k.filePrefix = QStringLiteral("FINAL");
    TransferTable lossLines = reportRows(QStringLiteral("LossAssess"), QStringLiteral("IdNo"));
    // Names the report column of this table in place of the default; takesFileValue withholds
    // whichever column is named here.
    lossLines.reportColumn = QStringLiteral("TransactionNo");
    TransferTable lines = reportRows(QStringLiteral("Assessment"), QStringLiteral("Auttran"));
    // FinalBillcheck rows point to Assessment rows by Auttran, declared below with the Assessment
    // link. Marking the keys as mapped belongs with that link: change the two together.
    lines.keysMapped = true;
    k.tables += {lines,
                 whole(QStringLiteral("Placeofsurvey")),
                 whole(QStringLiteral("ComboList")),
                 whole(QStringLiteral("AssSpairpartLabour")),
                 reportRow(QStringLiteral("FinalSheet2")),
                 reportRows(QStringLiteral("FinalBillcheck"), QStringLiteral("IdNo"),
                            {{QStringLiteral("Auttran"), TransferLink::Assessment}}),
                 lossLines,
                 whole(QStringLiteral("LossAssessMaster")),
                 whole(QStringLiteral("TaxMaster")),
                 reportRows(QStringLiteral("AssTaxTran")),
                 reportRows(QStringLiteral("FBCTaxTrn"), QStringLiteral("idno"))};
    return k;
}

TransferKind motorSpot()
{
    TransferKind k = motorCommon(false);
    k.name = QStringLiteral("spot report");
    k.codes = {QStringLiteral("SPO")};
    k.filePrefix = QStringLiteral("SPOT");
    // SpotSheet2 has one row per report, SpotSheet3 may have several, told apart by trnauto.
    k.tables += {reportRow(QStringLiteral("SpotSheet2")), reportRows(QStringLiteral("SpotSheet3"), QStringLiteral("trnauto"))};
    return k;
}

TransferKind reinspection()
{
    TransferKind k;
    k.name = QStringLiteral("re-inspection report");
    k.codes = {QStringLiteral("RIN")};
    k.filePrefix = QStringLiteral("REIN");
    k.photoPrefix = PhotoFolderPrefixes::reinspection();
    k.hasVehicle = true;
    const QString report = QStringLiteral("Reinspection");
    TransferTable parts = reportRows(QStringLiteral("Reinspectionpartdetails"), QStringLiteral("rentrnid"));
    parts.reportColumn = QStringLiteral("transactionno");
    // The surno link is Dropped, so takesFileValue refuses the surveyor's number, although the
    // Surveyors row it names is still selected into the file.
    k.tables = {policyMaster(),
                reportRow(report, {{QStringLiteral("surno"), TransferLink::Dropped}}),
                insurer(),
                office(),
                make(report),
                model(report),
                heading(),
                letterhead(),
                parts,
                selected(QStringLiteral("Surveyors"),
                         QStringLiteral("surno IN (SELECT surno FROM Reinspection WHERE Transactionno = ?)")),
                whole(QStringLiteral("ReinspectionMaster")),
                whole(QStringLiteral("BillShowMaster"))};
    k.tables += expenses();
    k.tables += {photoPaths(), photoRows(), feeBill()};
    return k;
}

TransferKind theftOpinion()
{
    TransferKind k;
    k.name = QStringLiteral("theft-opinion report");
    k.codes = {QStringLiteral("OPI")};
    k.filePrefix = QStringLiteral("THEFT");
    k.photoPrefix = PhotoFolderPrefixes::theftOpinion();
    k.hasVehicle = true;
    // The report's own table also holds the Modlno by which make() and model() find their rows.
    const QString report = QStringLiteral("TheftOpinion");
    k.tables = {policyMaster(),
                reportRow(report),
                insurer(),
                office(),
                make(report),
                model(report),
                heading(),
                letterhead(),
                whole(QStringLiteral("TheftOpinionMaster")),
                whole(QStringLiteral("BillShowMaster"))};
    k.tables += expenses();
    k.tables += {photoPaths(), photoRows(), feeBill()};
    return k;
}

TransferKind investigation()
{
    TransferKind k;
    k.name = QStringLiteral("investigation report");
    k.codes = {QStringLiteral("INV")};
    k.filePrefix = QStringLiteral("INV");
    k.photoPrefix = PhotoFolderPrefixes::investigation();
    // No make or model is selected, in keeping with hasVehicle not being set; UpdateChanges
    // compares registrations only for kinds that set it.
    k.tables = {policyMaster(),
                reportRow(QStringLiteral("Invistigation")),
                whole(QStringLiteral("InvistagationMaster")),
                insurer(),
                office(),
                heading(),
                whole(QStringLiteral("BillShowMaster"))};
    k.tables += expenses();
    k.tables += {feeBill(), photoPaths(), photoRows()};
    return k;
}

// The code is used exactly as given: "ENG" makes the name "ENG report" and the file prefix "ENG".
// Pass it in the form programCode returns, as forShiftto does.
TransferKind miscellaneous(const QString& kindCode)
{
    TransferKind k;
    k.name = QStringLiteral("%1 report").arg(kindCode);
    k.codes = {kindCode};
    k.kindCode = kindCode;
    k.filePrefix = kindCode;
    k.photoPrefix = PhotoFolderPrefixes::miscellaneous(kindCode);
    // Built by hand because no builder makes rows of a kind. MachEleTran refers to these headings
    // by HedId through its Heading link, which is why the keys are mapped.
    TransferTable headings;
    headings.name = QStringLiteral("HeadingMaster");
    headings.rows = TransferRows::OfKind;
    headings.rowKey = QStringLiteral("HedId");
    headings.keysMapped = true; // by the heading's text and kind
    // Insurer and office come from insurerOfOffice() and officeOnly() here, so an office is
    // selected even when its insurer has no row.
    k.tables = {policyMaster(),
                insurerOfOffice(),
                officeOnly(),
                heading(),
                reportRow(QStringLiteral("MachEleMast")),
                reportRows(QStringLiteral("MachEleTran"), QStringLiteral("Lineno"),
                           {{QStringLiteral("HedId"), TransferLink::Heading}}),
                reportRows(QStringLiteral("MMEEBAssessment"), QStringLiteral("ID")),
                whole(QStringLiteral("BillShowMaster")),
                headings,
                whole(QStringLiteral("HeadingMacEle"))};
    k.tables += expenses();
    k.tables += {feeBill(), photoPaths(), photoRows()};
    return k;
}

QString programCode(const QString& code)
{
    return code.trimmed().toUpper();
}

TransferKind forShiftto(const QString& code)
{
    // " eng " becomes "ENG" and reaches miscellaneous("ENG"). The codes tested here repeat the
    // codes lists of the kinds above, so a new code has to be added in both places.
    const QString c = programCode(code);
    if (c == QLatin1String("MOT") || c == QLatin1String("FIN"))
        return motorFinal();
    if (c == QLatin1String("SPO"))
        return motorSpot();
    if (c == QLatin1String("RIN"))
        return reinspection();
    if (c == QLatin1String("OPI"))
        return theftOpinion();
    if (c == QLatin1String("INV"))
        return investigation();
    if (c == QLatin1String("MIS") || c == QLatin1String("ENG") || c == QLatin1String("FIR"))
        return miscellaneous(c);
    // An unknown code raises no error; table() on this empty kind returns nullptr for every name,
    // so callers have to test for it.
    return {};
}

} // namespace TransferKinds
} // namespace vesk
