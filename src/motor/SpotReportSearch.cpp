/*
 * Builds the search for earlier spot reports as SQL with bound values, runs it and turns each
 * record into a row of display texts. The chosen criterion decides both the expression searched
 * and the sort order. The column order of the SELECT, the names in fields() and the index of the
 * date column depend on each other and have to be changed together.
 */
#include "motor/SpotReportSearch.h"

#include "claimreport/DateTexts.h"
#include "common/TextMatch.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

namespace vesk::SpotReportSearch {

namespace {

constexpr int SpotPolicyCode = 2;
// Zero-based place of ReportDate in the SELECT list of query(): Transactionno is 0, so the date is
// 4.
constexpr int ReportDateField = 4;

// These texts are pasted into the SQL as they stand, so they must remain constants; the typed word
// is bound as a parameter instead.
struct CriterionSql
{
    const char* text;
    const char* searched; // the expression that must contain the word
    // May differ from the searched expression: report numbers are searched as text but sorted by
    // Reportno.
    const char* orderBy;
};

// In the order of Criterion.
constexpr CriterionSql criteria[] = {
    {"Report Number", "PolicyMaster.Reporttext", "PolicyMaster.Reportno"},
    {"Vehicle Number", "SpotFinalRegister.RegistereNo", "SpotFinalRegister.RegistereNo"},
    {"Insured Name", "PolicyMaster.INSURED", "SpotFinalRegister.RegistereNo"},
    {"Policy Number", "PolicyMaster.PolicyNo", "SpotFinalRegister.RegistereNo"},
    {"Report Date", "strftime('%d/%m/%Y', PolicyMaster.ReportDate)", "PolicyMaster.ReportDate"},
};

} // namespace

const QStringList& criterionTexts()
{
    // Built on the first call and kept, so the reference returned stays valid.
    static const QStringList texts = [] {
        QStringList list;
        for (const CriterionSql& c : criteria)
            list << QString::fromLatin1(c.text);
        return list;
    }();
    return texts;
}

const QStringList& fields()
{
    static const QStringList names{QStringLiteral("Transactionno"), QStringLiteral("Report_No"),
                                   QStringLiteral("PolicyNo"),      QStringLiteral("RegistereNo"),
                                   QStringLiteral("ReportDate"),    QStringLiteral("INSURED"),
                                   QStringLiteral("INSUREDADDRESS"), QStringLiteral("CompanyName")};
    return names;
}

Query query(Criterion criterion, const QString& word)
{
    // The enum value is the index and is not range-checked, so a new criterion needs its entry at
    // the same place in the table.
    const CriterionSql& c = criteria[int(criterion)];
    Query q;
    // Both joins are inner: a report without a vehicle row, or whose Companycode is not in
    // Companymaster, is not found.
    q.sql = QStringLiteral("SELECT PolicyMaster.Transactionno, PolicyMaster.Reporttext AS Report_No, PolicyMaster.PolicyNo, "
                           "SpotFinalRegister.RegistereNo, PolicyMaster.ReportDate, PolicyMaster.INSURED, "
                           "PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName "
                           "FROM (PolicyMaster INNER JOIN SpotFinalRegister "
                           "ON PolicyMaster.Transactionno = SpotFinalRegister.Transactionno) "
                           "INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode "
                           "WHERE PolicyMaster.PolicyCode = ?");
    // Parameters are bound by position, so the policy code must be added before the word's
    // pattern.
    q.params << SpotPolicyCode;
    if (!word.isEmpty()) {
        q.sql += QStringLiteral(" AND ") + TextMatch::containsClause(QString::fromLatin1(c.searched));
        q.params << TextMatch::containsPattern(word);
    }
    // Transactionno gives a fixed order to reports with equal sort values, such as several for one
    // vehicle.
    q.sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(c.orderBy) + QStringLiteral(", PolicyMaster.Transactionno");
    return q;
}

QList<QStringList> rows(Criterion criterion, const QString& word)
{
    const Query q = query(criterion, word);
    FastQuery result(DbCon(), q.sql, q.params);
    QList<QStringList> list;
    while (result.next()) {
        QStringList cells;
        // The date is read as a raw value for DateTexts to format; the other columns are taken as
        // text.
        for (int col = 0; col < result.fieldCount(); ++col)
            cells << (col == ReportDateField ? DateTexts::shown(result.value(col)) : result.text(col));
        list << cells;
    }
    return list;
}

} // namespace vesk::SpotReportSearch
