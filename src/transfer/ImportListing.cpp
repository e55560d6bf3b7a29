/*
 * Gathers what the import window shows: the single report held by the transfer file attached as
 * schema xfer, the local rows of schema main that match it, and the entries for the pickers.
 * read() goes through the file's tables, matches their names to local codes, and ends with the
 * searches for local reports; the insurer's code feeds the office lookup and the make's code feeds
 * the model lookup. Rows travel as positional lists in the order of the three column functions, so
 * that order is shared by the SQL and by the code that indexes the rows. The xfer queries work
 * only while the file is attached, whereas candidates() and the picker lists read main alone.
 */
#include "transfer/ImportListing.h"

#include "common/TextMatch.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "transfer/TransferSql.h"

namespace vesk {

// Index 2, Reporttext, is read by position for the heading, for the window title and for the match
// of copies without an origin, so new columns belong at the end.
const QStringList& ImportListing::reportColumns()
{
    static const QStringList columns{"Transactionno", "Reportno", "Reporttext", "PolicyNo", "Claimno", "PeriodFromdate",
                                     "Periodtodate", "INSURED", "INSUREDADDRESS", "Shiftto", "PolicyCode", "Subject",
                                     "branchautocode"};
    return columns;
}

// One list serves as the SELECT, the row width and the grid headings, so a column added here
// appears in all three.
const QStringList& ImportListing::foundColumns()
{
    static const QStringList columns{"Transactionno", "Reportno", "Reporttext", "PolicyNo", "Claimno",
                                     "PeriodFromdate", "Periodtodate", "INSURED", "INSUREDADDRESS", "Shiftto",
                                     "PolicyCode", "Subject", "Companycode", "Branchautocode", "IsExported"};
    return columns;
}

// The window shifts these by two grid columns: Transactionno at index 0 lands in column 2 and
// Issubmit at index 7 in column 9, both read there by number. Its own heading list must change
// along with this one.
const QStringList& ImportListing::candidateColumns()
{
    static const QStringList columns{"Transactionno", "Reporttext", "Reportno", "ReportDate", "PolicyNo",
                                     "INSURED", "INSUREDADDRESS", "Issubmit", "Shiftto"};
    return columns;
}

namespace ImportStore {

namespace {

// `columns` must equal the number of columns the SELECT names, since values are taken by position.
QList<QVariantList> rows(Connection& db, const QString& sql, const QVariantList& params, int columns)
{
    QSqlQuery q = db.query(sql, params);
    QList<QVariantList> result;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row << q.value(i);
        result << row;
    }
    return result;
}

// The SQL must come without a LIMIT of its own. An empty table gives a row of `columns` null
// values, so callers can use at(1) or at(2) unchecked and get empty text or 0.
QVariantList firstRow(Connection& db, const QString& sql, int columns)
{
    const QList<QVariantList> all = rows(db, sql + QStringLiteral(" LIMIT 1"), {}, columns);
    return all.isEmpty() ? QVariantList(columns) : all.first();
}

// A null result becomes 0, the mark for no local row.
qint32 localCode(Connection& db, const QString& sql, const QVariantList& params, const MatchFailed& failed)
{
    try {
        const QVariant code = db.scalar(sql, params);
        return code.isNull() ? 0 : code.toInt();
    } catch (const VeskError& e) {
        // Without a callback there is nobody to tell, so the error goes on to the caller and ends
        // read().
        if (!failed)
            throw;
        failed(e);
        return 0;
    }
}

Entries entries(Connection& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery q = db.query(sql, params);
    Entries result;
    while (q.next())
        result.append({q.value(0).toInt(), q.value(1).toString()});
    return result;
}

} // namespace

// The column is looked for first because selecting a column the file lacks would fail. A missing
// column and a null value both give an empty origin.
QString fileOrigin(Connection& db, const TransferContents& contents)
{
    if (!contents.columns.of(QStringLiteral("PolicyMaster")).contains(QStringLiteral("ExportOrigin"), Qt::CaseInsensitive))
        return {};
    return db.scalar(QStringLiteral("SELECT ExportOrigin FROM xfer.PolicyMaster LIMIT 1")).toString();
}

// `matchFailed` covers the master lookups alone; an error in another query leaves by exception.
ImportListing read(Connection& db, const TransferContents& contents, const MatchFailed& matchFailed)
{
    ImportListing l;
    l.contents = contents;
    l.report = firstRow(db, QStringLiteral("SELECT %1 FROM xfer.PolicyMaster").arg(TransferSql::columnList(ImportListing::reportColumns())),
                        int(ImportListing::reportColumns().size()));
    l.exportId = db.scalar(QStringLiteral("SELECT ExportId FROM xfer.PolicyMaster"));
    const QVariantList heading = firstRow(db, QStringLiteral("SELECT PolicyType FROM xfer.PolicyHeading"), 1);
    l.heading = heading.at(0).toString() + QStringLiteral(" Report No :") + l.report.at(2).toString();

    const QVariantList insurer = firstRow(db, QStringLiteral("SELECT Companycode, CompanyName FROM xfer.Companymaster"), 2);
    const QVariantList office = firstRow(db, QStringLiteral("SELECT Branchautocode, BranchAddress1 FROM xfer.Companysub"), 2);
    // A file without an insurer name skips the lookup and keeps code 0, so a local row with a
    // blank name is not taken for its match.
    ImportMaster i{QStringLiteral("INSURER"), insurer.at(1).toString(), insurer.at(0).toLongLong(), 0};
    if (!i.name.isEmpty())
        i.localCode = localCode(db, QStringLiteral("SELECT Companycode FROM main.Companymaster WHERE %1 ORDER BY Companycode LIMIT 1")
                                        .arg(TextMatch::equalsClause(QStringLiteral("CompanyName"))),
                                {i.name}, matchFailed);
    // The address is sought only among the matched insurer's offices, so one shared by two
    // insurers resolves to the right one. An unmatched insurer passes code 0 here.
    ImportMaster o{QStringLiteral("ADDRESS"), office.at(1).toString(), office.at(0).toLongLong(), 0};
    if (!o.name.isEmpty())
        o.localCode = localCode(db, QStringLiteral("SELECT Branchautocode FROM main.Companysub WHERE %1 AND CompanyCode = ? "
                                                   "ORDER BY Branchautocode LIMIT 1")
                                        .arg(TextMatch::equalsClause(QStringLiteral("BranchAddress1"))),
                                {o.name, i.localCode}, matchFailed);
    // The window reads this list by index: insurer 0, office 1, make 2, model 3.
    l.masters = {i, o};
    if (l.contents.kind.hasVehicle) {
        const QVariantList make = firstRow(db, QStringLiteral("SELECT Makeno, Make FROM xfer.Make"), 2);
        const QVariantList model = firstRow(db, QStringLiteral("SELECT Modlno, Model FROM xfer.Model"), 2);
        ImportMaster m{QStringLiteral("MAKE"), make.at(1).toString(), make.at(0).toLongLong(), 0};
        if (!m.name.isEmpty())
            m.localCode = localCode(db, QStringLiteral("SELECT Makeno FROM main.Make WHERE %1 ORDER BY Makeno LIMIT 1")
                                            .arg(TextMatch::equalsClause(QStringLiteral("Make"))),
                                    {m.name}, matchFailed);
        ImportMaster d{QStringLiteral("MODEL"), model.at(1).toString(), model.at(0).toLongLong(), 0};
        // The make's code is bound before the name, the reverse of the office lookup, because the
        // placeholders stand in that order.
        if (!d.name.isEmpty())
            d.localCode = localCode(db, QStringLiteral("SELECT Modlno FROM main.Model WHERE Makeno = ? AND %1 ORDER BY Modlno LIMIT 1")
                                            .arg(TextMatch::equalsClause(QStringLiteral("Model"))),
                                    {m.localCode, d.name}, matchFailed);
        l.masters << m << d;
    }
    l.origin = fileOrigin(db, contents);
    const QString found = TransferSql::columnList(ImportListing::foundColumns());
    // Without an origin the file's number is compared with the local Transactionno; with one it is
    // compared with the local ExportId, so the two cases need separate queries.
    if (l.origin.isEmpty())
        // A file of an earlier version, or a copy of unknown origin: its number alone.
        l.found = rows(db, QStringLiteral("SELECT %1 FROM main.PolicyMaster WHERE Transactionno = ? AND Shiftto = ?").arg(found),
                       {l.exportId, l.contents.shiftto}, int(ImportListing::foundColumns().size()));
    else
        // A copy an earlier version took of it carries its number without the origin: found by
        // that number, its kind and its report number.
        l.found = rows(db,
                       QStringLiteral("SELECT %1 FROM main.PolicyMaster WHERE Shiftto = ? AND ExportId = ? AND (ExportOrigin = ? "
                                      "OR (ExportOrigin IS NULL AND Reporttext = ?)) ORDER BY Transactionno")
                           .arg(found),
                       {l.contents.shiftto, l.exportId, l.origin, l.report.at(2)}, int(ImportListing::foundColumns().size()));
    l.candidates = candidates(db, l.contents.shiftto);
    return l;
}

// Also called by the window after an import, to list afresh. A report whose Issubmit is null is
// left out, since null does not equal 0.
QList<QVariantList> candidates(Connection& db, const QString& shiftto)
{
    return rows(db,
                QStringLiteral("SELECT %1 FROM main.PolicyMaster WHERE Shiftto = ? AND Issubmit = 0 ORDER BY Transactionno")
                    .arg(TransferSql::columnList(ImportListing::candidateColumns())),
                {shiftto}, int(ImportListing::candidateColumns().size()));
}

Entries insurers(Connection& db)
{
    return entries(db, QStringLiteral("SELECT Companycode, CompanyName FROM main.Companymaster ORDER BY CompanyName"));
}

// For 0 the join drops offices whose CompanyCode belongs to no insurer; for a given insurer no
// such test is made.
Entries offices(Connection& db, qint32 insurer)
{
    if (insurer == 0)
        return entries(db, QStringLiteral("SELECT s.Branchautocode, s.BranchAddress1 FROM main.Companysub s JOIN main.Companymaster c "
                                          "ON c.Companycode = s.CompanyCode ORDER BY s.BranchAddress1"));
    return entries(db, QStringLiteral("SELECT Branchautocode, BranchAddress1 FROM main.Companysub WHERE CompanyCode = ? "
                                      "ORDER BY BranchAddress1"),
                   {insurer});
}

Entries makes(Connection& db)
{
    return entries(db, QStringLiteral("SELECT Makeno, Make FROM main.Make ORDER BY Make"));
}

Entries models(Connection& db, qint32 make)
{
    if (make == 0)
        return entries(db, QStringLiteral("SELECT Modlno, Model FROM main.Model ORDER BY Model"));
    return entries(db, QStringLiteral("SELECT Modlno, Model FROM main.Model WHERE Makeno = ? ORDER BY Model"), {make});
}

// The result is empty when the report or its heading is not found.
QString headingKind(Connection& db, qint32 transactionno)
{
    return db.scalar(QStringLiteral("SELECT h.Shiftto FROM PolicyMaster p JOIN PolicyHeading h ON h.PolicyCode = p.PolicyCode "
                                    "WHERE p.Transactionno = ?"),
                     {transactionno})
        .toString();
}

} // namespace ImportStore
} // namespace vesk
