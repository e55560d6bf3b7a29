#include "app/OpenReportQuery.h"

#include "app/ReportKinds.h"
#include "common/TextMatch.h"

namespace vesk::OpenReportQuery {

namespace {

struct SearchColumn
{
    QString condition; // expression searched
    QString order;     // ordering for kinds 0-4; empty for none
};

SearchColumn searchColumn(int kind, const QString& field)
{
    const QString reportNumber = QStringLiteral("PolicyMaster.Reporttext");
    if (field == QLatin1String("Vehicle Number")) {
        if (kind == 0 || kind == 1)
            return {QStringLiteral("SpotFinalRegister.RegistereNo"), QStringLiteral("SpotFinalRegister.RegistereNo")};
        if (kind == 2)
            return {QStringLiteral("Reinspection.RegistereNo"), {}};
        if (kind == 3)
            return {QStringLiteral("TheftOpinion.RegistereNo"), {}};
        // The other lists carry no registration number: they are searched by report number.
        return {reportNumber, QStringLiteral("PolicyMaster.Transactionno")};
    }
    if (field == QLatin1String("Insured Name"))
        return {QStringLiteral("PolicyMaster.INSURED"), QStringLiteral("PolicyMaster.INSURED")};
    if (field == QLatin1String("Policy Number"))
        return {QStringLiteral("PolicyMaster.PolicyNo"), QStringLiteral("PolicyMaster.PolicyNo")};
    if (field == QLatin1String("Report Date"))
        return {QStringLiteral("strftime('%d/%m/%Y', PolicyMaster.ReportDate)"), QStringLiteral("PolicyMaster.ReportDate")};
    if (field == QLatin1String("Claim No"))
        return {QStringLiteral("PolicyMaster.Claimno"), QStringLiteral("PolicyMaster.inscompanys")};
    return {reportNumber, QStringLiteral("PolicyMaster.Transactionno")};
}

const QString shownDate = QStringLiteral("strftime('%d/%m/%Y', %1) AS %2");

} // namespace

QString kindCaption(int kind)
{
    static const QStringList all{"Final",
                                 "Spot",
                                 "Reinspection",
                                 "Theftopinion",
                                 " Investigation",
                                 " Valuation Motor",
                                 " Valuation Machinary",
                                 " Miscellaneous",
                                 "Engineering",
                                 "Fire",
                                 " Marin Hull",
                                 " Marin Cargo",
                                 " Letter Pad"};
    return all.value(kind);
}

QStringList searchFields(bool withVehicle)
{
    QStringList out{QStringLiteral("Report Number")};
    if (withVehicle)
        out << QStringLiteral("Vehicle Number");
    out << QStringLiteral("Insured Name") << QStringLiteral("Policy Number") << QStringLiteral("Report Date")
        << QStringLiteral("Claim No");
    return out;
}

bool isReportList(int kind)
{
    return (kind >= 0 && kind <= 4) || (kind >= 7 && kind <= 9);
}

bool isEmptyList(int kind)
{
    return kind == 10 || kind == 11;
}

QString kindCode(int kind)
{
    return ReportKinds::codeOfTypeNo(kind);
}

namespace {

// The query of a kind; with `searchable` the word's condition is left out and the searched
// text follows the shown fields as one more column.
ListQuery buildQuery(int kind, const QString& searchField, const QString& word, bool pendingOnly, bool searchable)
{
    ListQuery q;
    switch (kind) {
    case 5:
    case 6:
        q.tables = {kind == 5 ? QStringLiteral("ValuationMaster") : QStringLiteral("ValuationMain")};
        q.sql = QStringLiteral("SELECT ValuationID, ReportNo, ") % shownDate.arg("ReportDate", "ReportDate") %
                QStringLiteral(", ValutaerName AS Valuator_name, ValutaerAdd1 AS ") %
                (kind == 5 ? QStringLiteral("Address") : QStringLiteral("address")) %
                QStringLiteral(", Froms, FromsAddress FROM ") % q.tables.first() % QStringLiteral(" ORDER BY ValuationID");
        return q;
    case 12:
        q.tables = {QStringLiteral("letter")};
        q.sql = QStringLiteral("SELECT SrNo, Reportno, ") % shownDate.arg("LetDate", "LetDate") %
                QStringLiteral(", NameofLet AS Name, Address1, subject1 FROM letter ORDER BY SrNo");
        return q;
    default:
        break;
    }
    if (!isReportList(kind))
        return q;

    QString select;
    QString from;
    const QString date = shownDate.arg("PolicyMaster.ReportDate", "ReportDate");
    if (kind == 0 || kind == 1) {
        q.tables = {"PolicyMaster", "SpotFinalRegister", "Companysub", "Companymaster"};
        select = "PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, SpotFinalRegister.RegistereNo AS "
                 "Register_No, PolicyMaster.Claimno, " %
                 date % ", PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName, PolicyMaster.PolicyNo";
        from = "PolicyMaster INNER JOIN SpotFinalRegister ON PolicyMaster.Transactionno = SpotFinalRegister.Transactionno "
               "INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode "
               "INNER JOIN Companymaster ON Companysub.CompanyCode = Companymaster.Companycode";
    } else if (kind == 2 || kind == 3) {
        const QString table = kind == 2 ? QStringLiteral("Reinspection") : QStringLiteral("TheftOpinion");
        q.tables = {"PolicyMaster", table, "Companymaster"};
        select = "PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, PolicyMaster.PolicyNo, " % table %
                 ".RegistereNo, PolicyMaster.Claimno, " % date %
                 ", PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName";
        from = "PolicyMaster INNER JOIN " % table % " ON PolicyMaster.Transactionno = " % table %
               ".Transactionno INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode";
    } else if (kind == 4) {
        q.tables = {"PolicyMaster", "Companymaster"};
        select = "PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, PolicyMaster.PolicyNo, " % date %
                 ", PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName";
        from = QStringLiteral("PolicyMaster INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode");
    } else {
        q.tables = {"MachEleMast", "PolicyMaster", "Companysub", "Companymaster"};
        select = "PolicyMaster.Transactionno, PolicyMaster.Reportno, " % date %
                 ", Companymaster.CompanyName, ifnull(Companysub.BranchCode, '') || ' ' || ifnull(Companysub.BRDIV, '') "
                 "|| ' ' || ifnull(Companysub.BranchAddress1, '') || ' ' || ifnull(Companysub.City, '') AS Address, PolicyMaster.PolicyNo, "
                 "PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, PolicyMaster.PolicyCode";
        from = "MachEleMast INNER JOIN PolicyMaster ON MachEleMast.Transactionno = PolicyMaster.Transactionno "
               "INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode "
               "INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode";
    }

    const SearchColumn column = searchColumn(kind, searchField);
    QString where;
    if (searchable) {
        select += QStringLiteral(", ") % column.condition;
        q.keyed = true;
    } else {
        where = TextMatch::containsClause(column.condition) % QStringLiteral(" AND ");
        q.params << TextMatch::containsPattern(word);
    }
    if (kind <= 3) {
        where += QStringLiteral("PolicyMaster.PolicyCode = ?");
        q.params << kind + 1;
    } else {
        where += QStringLiteral("PolicyMaster.Shiftto = ?");
        q.params << kindCode(kind);
    }
    if (pendingOnly)
        where += QStringLiteral(" AND PolicyMaster.Issubmit = 0");
    // Lists without an ordering of their own keep the order of the reports, as do equal
    // values, so that a narrowed list keeps the order of the whole one.
    const QString reports = QStringLiteral("PolicyMaster.Transactionno");
    const QString order = (kind <= 4 && !column.order.isEmpty() && column.order != reports)
                              ? column.order % QStringLiteral(", ") % reports
                              : reports;
    q.sql = "SELECT " % select % " FROM " % from % " WHERE " % where % " ORDER BY " % order;
    return q;
}

} // namespace

ListQuery listQuery(int kind, const QString& searchField, const QString& word, bool pendingOnly)
{
    return buildQuery(kind, searchField, word, pendingOnly, false);
}

ListQuery searchableQuery(int kind, const QString& searchField, bool pendingOnly)
{
    return buildQuery(kind, searchField, QString(), pendingOnly, true);
}

} // namespace vesk::OpenReportQuery
