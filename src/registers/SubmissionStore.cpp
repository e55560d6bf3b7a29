/*
 * Builds and runs the queries behind the submission form: the searchable list, the list after a
 * save and one report's details. A table of column names and SQL expressions drives both lists, so
 * that a column is selected and searched by the same expression. All the reads share one set of
 * joins, while save updates PolicyMaster directly by transaction number.
 */
#include "registers/SubmissionStore.h"

#include "common/TextMatch.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"

namespace vesk::SubmissionStore {

namespace {

// name is the field name in the result and the name a search is asked by; expression is the SQL
// that stands for it.
struct Column
{
    const char* name;
    const char* expression;
};

// Dates are listed and searched as they are shown.
const Column ListColumns[] = {
    {"Transactionno", "PolicyMaster.Transactionno"},
    {"Reportno", "PolicyMaster.Reportno"},
    {"Subject", "PolicyMaster.Subject"},
    {"INSURED", "PolicyMaster.INSURED"},
    {"ReportDate", "strftime('%d/%m/%Y', PolicyMaster.ReportDate)"},
    {"PolicyNo", "PolicyMaster.PolicyNo"},
    {"Claimno", "PolicyMaster.Claimno"},
    {"PolicyType", "PolicyHeading.PolicyType"},
    {"BranchAddress1", "Companysub.BranchAddress1"},
    {"INSUREDADDRESS", "PolicyMaster.INSUREDADDRESS"},
    {"Issubmit", "CASE WHEN PolicyMaster.Issubmit THEN 'Yes' ELSE 'No' END"},
};

// Each name must also stand in ListColumns, or expressionOf throws. Issubmit is at index 8, which
// the form relies on as SavedSubmittedCol.
const char* const SavedColumns[] = {"Transactionno", "Reportno", "ReportDate", "PolicyNo", "Claimno",
                                    "PolicyType", "BranchAddress1", "INSUREDADDRESS", "Issubmit"};

// The joins are inner ones, so a report is left out when its policy heading, its branch or its
// company has no matching row.
const QString ReportsFrom = QStringLiteral(
    " FROM ((PolicyMaster INNER JOIN PolicyHeading ON PolicyMaster.PolicyCode = PolicyHeading.PolicyCode)"
    " INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode)"
    " INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode");

// The name is matched exactly, including case. It only picks an expression from the table and does
// not itself enter the search condition, and an unknown name is an error instead of an unfiltered
// list.
QString expressionOf(const QString& name)
{
    for (const Column& c : ListColumns)
        if (name == QLatin1String(c.name))
            return QLatin1String(c.expression);
    throw VeskError(ErrNo::FieldNotFound, QStringLiteral("Item not found in this collection: ") + name);
}

QString selectOf(const QStringList& names)
{
    QStringList list;
    // The alias gives a computed column its plain name: the formatted date comes back as
    // ReportDate.
    for (const QString& n : names)
        list << expressionOf(n) + QStringLiteral(" AS ") + n;
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + ReportsFrom;
}

// Empty text means no restriction; callers test for it so that they add no WHERE or AND without a
// condition.
QString shownCondition(Shown shown)
{
    switch (shown) {
    case Shown::All:
        return QString();
    case Shown::Outstanding:
        return QStringLiteral("PolicyMaster.Issubmit = 0");
    case Shown::Submitted:
        return QStringLiteral("PolicyMaster.Issubmit <> 0");
    }
    return QString();
}

QStringList listNames()
{
    QStringList names;
    for (const Column& c : ListColumns)
        names << QLatin1String(c.name);
    return names;
}

// Gives dd/MM/yyyy, or empty text when the stored value is no valid date.
QString shownDate(const QVariant& stored)
{
    const QDate date = dateFromStored(stored);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

const QStringList& searchColumns()
{
    // Drops the first name, Transactionno, and the last, Issubmit: mid(1, 9) of the eleven names
    // leaves Reportno to INSUREDADDRESS. A column added at either end of ListColumns would change
    // what is left out. The list is built on the first call and kept, which lets a reference be
    // returned.
    static const QStringList columns = listNames().mid(1, listNames().size() - 2);
    return columns;
}

Rows reports(Shown shown, const QString& column, const QString& word)
{
    QStringList conditions;
    QVariantList params;
    if (const QString c = shownCondition(shown); !c.isEmpty())
        conditions << c;
    // Looked up even when the word is empty, so a wrong column name shows at once and not only
    // when something is typed.
    const QString searched = expressionOf(column);
    if (!word.isEmpty()) {
        // The clause and its parameter are added together, to keep the placeholders and bound
        // values equal in number. Outstanding with a word in Subject gives PolicyMaster.Issubmit =
        // 0 AND the clause on PolicyMaster.Subject.
        conditions << TextMatch::containsClause(searched);
        params << TextMatch::containsPattern(word);
    }
    QString sql = selectOf(listNames());
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return readListRows(sql, params);
}

Rows savedReports(Shown shown)
{
    QStringList names;
    for (const char* n : SavedColumns)
        names << QLatin1String(n);
    QString sql = selectOf(names);
    if (const QString c = shownCondition(shown); !c.isEmpty())
        sql += QStringLiteral(" WHERE ") + c;
    // A fixed order by transaction number, unlike reports(), which sets none.
    return readListRows(sql + QStringLiteral(" ORDER BY PolicyMaster.Transactionno"), {});
}

std::optional<Submission> submission(qint32 transactionno)
{
    // The values below are read by position, so a column added to this SELECT must go at the end
    // or shift the indexes after it.
    FastQuery query(DbCon(),
                    QStringLiteral("SELECT PolicyMaster.Reportno, PolicyMaster.ReportDate, PolicyMaster.PolicyNo,"
                                   " PolicyMaster.Claimno, PolicyHeading.PolicyType, Companysub.BranchAddress1,"
                                   " PolicyMaster.INSUREDADDRESS, PolicyMaster.PeriodFromdate, PolicyMaster.Periodtodate,"
                                   " PolicyMaster.SubmisionDate, PolicyMaster.Issubmit, PolicyMaster.IsDigitalPhoto,"
                                   " PolicyMaster.SubmisionNote") +
                        ReportsFrom + QStringLiteral(" WHERE PolicyMaster.Transactionno = ?"),
                    {transactionno});
    if (!query.next())
        return std::nullopt;
    Submission s;
    s.transactionno = transactionno;
    s.reportNo = query.text(0);
    s.reportDate = shownDate(query.value(1));
    s.policyNo = query.text(2);
    s.claimNo = query.text(3);
    s.policyType = query.text(4);
    s.insurerAddress = query.text(5);
    s.insuredAddress = query.text(6);
    s.periodFrom = shownDate(query.value(7));
    s.periodTo = shownDate(query.value(8));
    // Stays an invalid date when none is stored; the form then offers the current day.
    s.submitted = dateFromStored(query.value(9));
    s.isSubmitted = boolFromStored(query.value(10));
    // The hub system flag is kept in the IsDigitalPhoto column, here and in save.
    s.hubSystem = boolFromStored(query.value(11));
    s.note = query.text(12);
    return s;
}

void save(qint32 transactionno, const QDate& date, bool submitted, const QString& noteRtf, bool hubSystem)
{
    // The values are bound in the order of the question marks, with the key last. The flags are
    // written as 1 and 0, the form that shownCondition tests, and a number not on file updates
    // nothing.
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET SubmisionDate = ?, Issubmit = ?, SubmisionNote = ?,"
                                   " IsDigitalPhoto = ? WHERE Transactionno = ?"),
                    {storedDate(date), submitted ? 1 : 0, noteRtf, hubSystem ? 1 : 0, transactionno});
}

} // namespace vesk::SubmissionStore
