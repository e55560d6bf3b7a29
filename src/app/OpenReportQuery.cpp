/*
 * Builds the SQL text and bound values of the lists and runs none of it. listParts turns a kind, a
 * search field and the pending option into fragments: joins, filter, key, searched text and order.
 * The query builders below it put those fragments together for one purpose each: a word's full
 * list, the keys, the last rows, or rows by key. Empty shown fields mark a kind without a list,
 * and the builders then leave the SQL empty. Bound values are positional, so each builder adds
 * them in the order their marks stand in the SQL.
 */
#include "app/OpenReportQuery.h"

#include "app/ReportKinds.h"
#include "common/TextMatch.h"

namespace vesk::OpenReportQuery {

namespace {

// How a search field is read in SQL for one kind: the text a word is looked for in, and the
// columns the list is sorted by.
struct SearchColumn
{
    QString condition; // expression searched
    QString order;     // ordering for kinds 0-4; empty for none
    QString ties = {}; // the report number equal values are ordered by, where not the list's key
};

// The fields are told apart by their exact captions from searchFields. A caption not matched here,
// "Report Number" among them, ends at the last return and is searched by report number.
SearchColumn searchColumn(int kind, const QString& field)
{
    const QString reportNumber = QStringLiteral("PolicyMaster.Reporttext");
    if (field == QLatin1String("Vehicle Number")) {
        // The ties use the register's own transaction number, equal to PolicyMaster's through the
        // join, so both order terms come from one table.
        if (kind == 0 || kind == 1)
            return {QStringLiteral("SpotFinalRegister.RegistereNo"), QStringLiteral("SpotFinalRegister.RegistereNo"),
                    QStringLiteral("SpotFinalRegister.Transactionno")};
        // An empty order makes listParts fall back to the order of the reports.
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
    // Searched as the text the list shows, but ordered by the stored column: sorted as text,
    // 02/01/2024 would come before 15/12/2023.
    if (field == QLatin1String("Report Date"))
        return {QStringLiteral("strftime('%d/%m/%Y', PolicyMaster.ReportDate)"), QStringLiteral("PolicyMaster.ReportDate")};
    if (field == QLatin1String("Claim No"))
        return {QStringLiteral("PolicyMaster.Claimno"), QStringLiteral("PolicyMaster.inscompanys")};
    return {reportNumber, QStringLiteral("PolicyMaster.Transactionno")};
}

// QString::arg replaces only a percent sign followed by a digit, so %d, %m and %Y reach strftime
// untouched while %1 takes the column and %2 its alias.
const QString shownDate = QStringLiteral("strftime('%d/%m/%Y', %1) AS %2");

} // namespace

QString kindCaption(int kind)
{
    // The position is the kind number, so an entry can't be moved or dropped without shifting the
    // captions after it.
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
    // An index outside the list gives an empty string.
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
    // The same code filters kinds 4 and 7 to 9 in listParts, so the rows listed and the kind they
    // open as agree.
    return ReportKinds::codeOfTypeNo(kind);
}

// Kinds 5, 6 and 12 read one table of their own and return early, without searched text, filter or
// bound values: the search field and the pending option don't affect them. The report kinds share
// the key, filter and order set after their joins.
ListParts listParts(int kind, const QString& searchField, bool pendingOnly)
{
    ListParts q;
    switch (kind) {
    case 5:
    case 6:
        q.tables = {kind == 5 ? QStringLiteral("ValuationMaster") : QStringLiteral("ValuationMain")};
        q.key = QStringLiteral("ValuationID");
        q.shown = QStringLiteral("ValuationID, ReportNo, ") % shownDate.arg("ReportDate", "ReportDate") %
                  QStringLiteral(", ValutaerName AS Valuator_name, ValutaerAdd1 AS ") %
                  (kind == 5 ? QStringLiteral("Address") : QStringLiteral("address")) % QStringLiteral(", Froms, FromsAddress");
        q.from = q.tables.first();
        q.keyFrom = q.from;
        q.pageFrom = q.from;
        q.order = QStringLiteral("ValuationID");
        q.reversedOrder = QStringLiteral("ValuationID DESC");
        return q;
    case 12:
        q.tables = {QStringLiteral("letter")};
        q.key = QStringLiteral("SrNo");
        q.shown = QStringLiteral("SrNo, Reportno, ") % shownDate.arg("LetDate", "LetDate") %
                  QStringLiteral(", NameofLet AS Name, Address1, subject1");
        q.from = QStringLiteral("letter");
        q.keyFrom = q.from;
        q.pageFrom = q.from;
        q.order = QStringLiteral("SrNo");
        q.reversedOrder = QStringLiteral("SrNo DESC");
        return q;
    default:
        break;
    }
    // The parts go back empty here, for kinds 10 and 11 as for a number out of range, and the
    // builders make no SQL of them.
    if (!isReportList(kind))
        return q;

    const QString date = shownDate.arg("PolicyMaster.ReportDate", "ReportDate");
    if (kind == 0 || kind == 1) {
        q.tables = {"PolicyMaster", "SpotFinalRegister", "Companysub", "Companymaster"};
        q.shown = "PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, SpotFinalRegister.RegistereNo AS "
                  "Register_No, PolicyMaster.Claimno, " %
                  date % ", PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName, PolicyMaster.PolicyNo";
        // Starts at the ON of the first join, so the same text can follow the two tables in either
        // order. SQLite doesn't reorder a CROSS JOIN, which keeps the register as the outer loop
        // in pageFrom. INDEXED BY makes a statement fail if its index can't be used, so both named
        // indexes must exist.
        const QString joins = " ON PolicyMaster.Transactionno = SpotFinalRegister.Transactionno "
                              "INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode "
                              "INNER JOIN Companymaster ON Companysub.CompanyCode = Companymaster.Companycode";
        q.from = "PolicyMaster INNER JOIN SpotFinalRegister" % joins;
        // The register's index is a small part of its rows: read in the list's order, the
        // rows would each take a page of their own.
        q.keyFrom = "PolicyMaster INNER JOIN SpotFinalRegister INDEXED BY SpotFinalRegister_List" % joins;
        // By registration the list's end is read down the register's index of it, report by
        // report, instead of sorting the whole list for its last rows.
        if (searchField == QLatin1String("Vehicle Number"))
            q.pageFrom = "SpotFinalRegister INDEXED BY SpotFinalRegister_RegistereNo CROSS JOIN PolicyMaster" % joins;
    } else if (kind == 2 || kind == 3) {
        // Both kinds have the same columns and joins; only the table name differs, and it comes
        // from here, not from input.
        const QString table = kind == 2 ? QStringLiteral("Reinspection") : QStringLiteral("TheftOpinion");
        q.tables = {"PolicyMaster", table, "Companymaster"};
        q.shown = "PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, PolicyMaster.PolicyNo, " % table %
                  ".RegistereNo, PolicyMaster.Claimno, " % date %
                  ", PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName";
        q.from = "PolicyMaster INNER JOIN " % table % " ON PolicyMaster.Transactionno = " % table %
                 ".Transactionno INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode";
    } else if (kind == 4) {
        q.tables = {"PolicyMaster", "Companymaster"};
        q.shown = "PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, PolicyMaster.PolicyNo, " % date %
                  ", PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName";
        q.from = QStringLiteral("PolicyMaster INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode");
    } else {
        q.tables = {"MachEleMast", "PolicyMaster", "Companysub", "Companymaster"};
        // In SQL, joining Null to a text gives Null, so without ifnull one missing part would
        // blank the whole address.
        q.shown = "PolicyMaster.Transactionno, PolicyMaster.Reportno, " % date %
                  ", Companymaster.CompanyName, ifnull(Companysub.BranchCode, '') || ' ' || ifnull(Companysub.BRDIV, '') "
                  "|| ' ' || ifnull(Companysub.BranchAddress1, '') || ' ' || ifnull(Companysub.City, '') AS Address, PolicyMaster.PolicyNo, "
                  "PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, PolicyMaster.PolicyCode";
        q.from = "MachEleMast INNER JOIN PolicyMaster ON MachEleMast.Transactionno = PolicyMaster.Transactionno "
                 "INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode "
                 "INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode";
    }
    q.key = QStringLiteral("PolicyMaster.Transactionno");
    // The joins above set keyFrom or pageFrom only where reading needs another path; otherwise the
    // plain joins serve.
    if (q.keyFrom.isEmpty())
        q.keyFrom = q.from;
    if (q.pageFrom.isEmpty())
        q.pageFrom = q.from;

    const SearchColumn column = searchColumn(kind, searchField);
    q.searched = column.condition;
    // The first four kinds are told apart by a number one above their own: kind 2 binds 3. Either
    // branch binds exactly one value, which the builders count on to line up with the mark in
    // where.
    if (kind <= 3) {
        q.where = QStringLiteral("PolicyMaster.PolicyCode = ?");
        q.params << kind + 1;
    } else {
        q.where = QStringLiteral("PolicyMaster.Shiftto = ?");
        q.params << kindCode(kind);
    }
    // Written into the text without a mark, so the bound values stay the same with or without it.
    if (pendingOnly)
        q.where += QStringLiteral(" AND PolicyMaster.Issubmit = 0");
    // Lists without an ordering of their own keep the order of the reports, as do equal
    // values, so that a narrowed list keeps the order of the whole one.
    const QString reports = column.ties.isEmpty() ? q.key : column.ties;
    // Kind 0 by "Insured Name" is ordered by INSURED, then Transactionno. When the order is the
    // report number itself, as for "Report Number", it is named once.
    if (kind <= 4 && !column.order.isEmpty() && column.order != reports) {
        q.order = column.order % QStringLiteral(", ") % reports;
        // DESC stands on both terms, ties included, to give the exact reverse. OpenReportModel
        // turns the last rows round and compares their keys with the end of the full list; with
        // ties the other way they would differ and the view would be reset.
        q.reversedOrder = column.order % QStringLiteral(" DESC, ") % reports % QStringLiteral(" DESC");
    } else {
        q.order = reports;
        q.reversedOrder = reports % QStringLiteral(" DESC");
    }
    return q;
}

namespace {

// Empty conditions are dropped, so no stray AND is left, and with none kept there is no WHERE at
// all. A condition containing OR would need its own parentheses.
QString whereOf(const QStringList& conditions)
{
    QStringList kept;
    for (const QString& c : conditions)
        if (!c.isEmpty())
            kept << c;
    return kept.isEmpty() ? QString() : QStringLiteral(" WHERE ") % kept.join(QStringLiteral(" AND "));
}

// Used for both the keys and the last rows, so that the two queries list the same rows.
QString notNull(const ListParts& parts)
{
    return parts.searched.isEmpty() ? QString() : parts.searched % QStringLiteral(" IS NOT NULL");
}

} // namespace

ListQuery listQuery(int kind, const QString& searchField, const QString& word, bool pendingOnly)
{
    const ListParts parts = listParts(kind, searchField, pendingOnly);
    ListQuery q;
    q.tables = parts.tables;
    if (parts.shown.isEmpty())
        return q;
    QString condition;
    // The word's condition comes first in the WHERE clause, so its pattern has to be bound before
    // the list's own values.
    if (!parts.searched.isEmpty()) {
        condition = TextMatch::containsClause(parts.searched);
        q.params << TextMatch::containsPattern(word);
    }
    q.params << parts.params;
    q.sql = "SELECT " % parts.shown % " FROM " % parts.from % whereOf({condition, parts.where}) % " ORDER BY " % parts.order;
    return q;
}

ListQuery searchableQuery(int kind, const QString& searchField, bool pendingOnly)
{
    return searchableQuery(listParts(kind, searchField, pendingOnly));
}

ListQuery searchableQuery(const ListParts& parts)
{
    ListQuery q;
    q.tables = parts.tables;
    if (parts.shown.isEmpty())
        return q;
    // OpenReportResult reads the key from column 0 and, when keyed, the text from column 1, so the
    // column and the flag must go together.
    q.keyed = !parts.searched.isEmpty();
    q.params = parts.params;
    q.sql = "SELECT " % parts.key % (q.keyed ? QStringLiteral(", ") % parts.searched : QString()) % " FROM " % parts.keyFrom %
            whereOf({parts.where, notNull(parts)}) % " ORDER BY " % parts.order;
    return q;
}

// Sorting in reverse lets LIMIT keep the end of the list. OpenReportModel finds the shown fields
// by taking the key off the front and, where keyed, the searched text off the end, so the column
// order matters.
ListQuery lastRowsQuery(const ListParts& parts, int count)
{
    ListQuery q;
    q.tables = parts.tables;
    if (parts.shown.isEmpty())
        return q;
    q.keyed = !parts.searched.isEmpty();
    q.params = parts.params;
    // LIMIT holds the last mark, so the count follows the filter's values.
    q.params << count;
    q.sql = "SELECT " % parts.key % ", " % parts.shown % (q.keyed ? QStringLiteral(", ") % parts.searched : QString()) %
            " FROM " % parts.pageFrom % whereOf({parts.where, notNull(parts)}) % " ORDER BY " % parts.reversedOrder %
            " LIMIT ?";
    return q;
}

// There is no ORDER BY, so the caller places the rows by the key in column 0. A key repeated to
// fill up the count doesn't repeat its row.
ListQuery rowsByKeyQuery(const ListParts& parts, int count)
{
    ListQuery q;
    q.tables = parts.tables;
    if (parts.shown.isEmpty() || count < 1)
        return q;
    // Only the list's own values are set here; the caller adds exactly count keys after them.
    q.params = parts.params;
    QString marks = QStringLiteral("?");
    marks.reserve(count * 2);
    // A count of 3 gives "?,?,?"; the room reserved, twice the count, covers the marks and commas.
    for (int i = 1; i < count; ++i)
        marks += QStringLiteral(",?");
    // The list's filter still applies, so a row that has left the list since its key was read
    // isn't returned.
    q.sql = "SELECT " % parts.key % ", " % parts.shown % " FROM " % parts.from %
            whereOf({parts.where, parts.key % QStringLiteral(" IN (") % marks % u')'});
    return q;
}

} // namespace vesk::OpenReportQuery
