/*
 * Holds the SQL behind the insurer window: the lists of companies and offices, a search in the
 * offices, the saves and the delete of an office. Lists are opened into a Recordset the caller
 * owns, while saves go through writeRow, which gets the key field, the key and a query for the
 * highest key in use. The checks of a save run before writeRow, so a refused save writes nothing.
 */
#include "masters/CompanyStore.h"

#include "common/RowChecks.h"
#include "common/RowWrite.h"
#include "common/TextMatch.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace vesk::CompanyStore {

namespace {

// Search list item -> field.
QString companySearchColumn(const QString& searchField)
{
    // A column name cannot be bound as a value, so the search item is turned into one of three
    // fixed names and its own text never enters the SQL.
    if (searchField == QLatin1String("Branchcode"))
        return QStringLiteral("BranchCode");
    if (searchField == QLatin1String("Address"))
        return QStringLiteral("BranchAddress1");
    if (searchField == QLatin1String("City"))
        return QStringLiteral("City");
    return {};
}

} // namespace

void openCompanies(Recordset& rs)
{
    RssetopenReadOnly(rs, QStringLiteral("SELECT Companymaster.* FROM Companymaster "
                                         "ORDER BY Companymaster.CompanyName COLLATE NOCASE"));
}

void openOffices(Recordset& rs, qint64 companycode)
{
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT Branchautocode, BranchCode, BRDIV AS [Branch Division], "
                                     "BranchAddress1 AS [Branch Address], City, state AS State "
                                     "FROM Companysub WHERE CompanyCode = ? ORDER BY rowid"),
                      {companycode});
}

void openOfficeSearch(Recordset& rs, qint64 companycode, const QString& searchField, const QString& word)
{
    // The columns stand in the order openOffices gives them, because the window lays out both
    // results with the same hidden key column and widths.
    const QString select =
        QStringLiteral("SELECT Branchautocode, BranchCode, BRDIV, BranchAddress1, City, state "
                       "FROM Companysub WHERE CompanyCode = ?");
    const QString column = companySearchColumn(searchField);
    if (column.isEmpty()) {
        RssetopenReadOnly(rs, select, {companycode});
        return;
    }
    // The bound values follow the order of the clauses, company first, then pattern. City with the
    // word "pur" finds the company's offices whose City contains "pur".
    RssetopenReadOnly(rs,
                      select + QStringLiteral(" AND ") + TextMatch::containsClause(column) +
                          QStringLiteral(" ORDER BY BranchCode COLLATE NOCASE"),
                      {companycode, TextMatch::containsPattern(word)});
}

qint64 saveCompany(qint64 companycode, const QString& name)
{
    RowChecks::requireText(name, NoCompanyName);
    // With code 0 and 41 as the highest code stored, the new company gets 42.
    return writeRow(
        QStringLiteral("Companymaster"), QStringLiteral("Companycode"), companycode,
        QStringLiteral("SELECT Max(Companymaster.Companycode) AS MaxOfCompanycode FROM Companymaster;  "),
        [&](Recordset& rs) { rs.setValue(QStringLiteral("CompanyName"), name); });
}

std::optional<OfficeFields> readOffice(qint64 branchautocode)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM Companysub WHERE Branchautocode = ?"),
                      {branchautocode});
    if (rs.recordCount() == 0)
        return std::nullopt;
    rs.moveFirst();
    // The values must keep the order in which OfficeFields declares its members: all six are
    // QString, so two swapped ones would still compile.
    return OfficeFields{rs.text(QStringLiteral("BranchCode")),     rs.text(QStringLiteral("BRDIV")),
                        rs.text(QStringLiteral("BranchAddress1")), rs.text(QStringLiteral("BranchAddress2")),
                        rs.text(QStringLiteral("City")),           rs.text(QStringLiteral("state"))};
}

// Looks at all offices of the company, so a stored office finds its own code; the question suits
// an office not yet saved.
bool officeCodeExists(qint64 companycode, const QString& branchCode)
{
    return DbCon()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Companysub WHERE CompanyCode = ? AND ") +
                           TextMatch::equalsClause(QStringLiteral("BranchCode")),
                       {companycode, branchCode})
               .toInt() > 0;
}

qint64 saveOffice(qint64 branchautocode, qint64 companycode, const OfficeFields& office)
{
    RowChecks::requireText(office.branchCode, NoBranchCode);
    RowChecks::requireText(office.brdiv, NoBranchDivision);
    RowChecks::requireRow(QStringLiteral("Companymaster"), QStringLiteral("Companycode"), companycode,
                          NoCompany);
    return writeRow(
        QStringLiteral("Companysub"), QStringLiteral("Branchautocode"), branchautocode,
        QStringLiteral("SELECT Max(Companysub.Branchautocode) AS MaxOfBranchautocode FROM Companysub; "),
        [&](Recordset& rs) {
            rs.setValue(QStringLiteral("state"), office.state);
            rs.setValue(QStringLiteral("City"), office.city);
            rs.setValue(QStringLiteral("BranchAddress1"), office.address1);
            rs.setValue(QStringLiteral("BRDIV"), office.brdiv);
            rs.setValue(QStringLiteral("BranchCode"), office.branchCode);
            // Written on a rewrite as well, so saving an office under another company moves it
            // there.
            rs.setValue(QStringLiteral("CompanyCode"), companycode);
            rs.setValue(QStringLiteral("BranchAddress2"), office.address2);
        });
}

int officeUseCount(qint64 branchautocode)
{
    return DbCon()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyMaster WHERE Branchautocode = ?"),
                {branchautocode})
        .toInt();
}

// Does not look at PolicyMaster; the caller asks officeUseCount first.
void deleteOffice(qint64 branchautocode)
{
    DbCon().execute(QStringLiteral("DELETE FROM Companysub WHERE Branchautocode = ?"), {branchautocode});
}

QString officeLine(const OfficeFields& office)
{
    // Code 12, Branch Office, 5 Main Road and Pune give "12  Branch Office 5 Main Road Pune"; an
    // empty address still leaves its blank.
    return office.branchCode + QStringLiteral("  ") + office.brdiv + QLatin1Char(' ') + office.address1 +
           QLatin1Char(' ') + office.city;
}

} // namespace vesk::CompanyStore
