/*
 * Compares a local report with the transfer file about to replace it and puts each difference into
 * words for the question before the update. of() reads both sides through the same helpers, told
 * apart by the schema name "main" or "xfer", and question() joins the phrases it returns. The code
 * only reads; the file must be attached as xfer before of() is called.
 */
#include "transfer/UpdateChanges.h"

#include "platform/db/Connection.h"
#include "transfer/TransferSql.h"

#include <cmath>

namespace vesk::UpdateChanges {

namespace {

// The same tables as the fee bill and expenses of the report kinds; keep the two in step.
const QStringList FeeTables{QStringLiteral("SurveyfeeBill"), QStringLiteral("travelling_details"),
                            QStringLiteral("halting_details"), QStringLiteral("other_details")};

// Null and blank both become empty and runs of spaces shrink to one, so differences in spacing are
// not reported as changes.
QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().simplified();
}

QString shown(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("none") : QStringLiteral("\"%1\"").arg(value);
}

QString rupees(double amount)
{
    return QStringLiteral("₹ ") + QString::number(amount, 'f', 2);
}

// A value of the report's PolicyMaster row, here ("main") or in the file ("xfer").
QVariant policyValue(Connection& db, const QString& schema, const QString& column, qint32 target)
{
    // The file is read without a report number, taking its first PolicyMaster row, because target
    // is the number here and not in the file. The schema goes in unquoted, so pass only "main" or
    // "xfer".
    const QString sql = QStringLiteral("SELECT %1 FROM %2.PolicyMaster").arg(TransferSql::quoted(column), schema);
    return schema == QLatin1String("main") ? db.scalar(sql + QStringLiteral(" WHERE Transactionno = ?"), {target})
                                           : db.scalar(sql + QStringLiteral(" LIMIT 1"));
}

// The fee bill: its grand total (the fees with their service tax) and its lines.
struct Bill
{
    double total = 0;
    qint64 lines = 0;
    // Amounts are doubles, so less than half a paisa counts as zero. Lines without any total still
    // make a bill.
    bool exists() const { return lines > 0 || std::abs(total) >= 0.005; }
};

Bill billOf(Connection& db, const TransferContents& file, const QString& schema, qint32 target)
{
    Bill b;
    b.total = policyValue(db, schema, QStringLiteral("Totalfees"), target).toDouble()
        + policyValue(db, schema, QStringLiteral("Servicetax"), target).toDouble();
    for (const QString& t : FeeTables) {
        if (schema == QLatin1String("main"))
            b.lines += db.scalar(QStringLiteral("SELECT count(*) FROM main.%1 WHERE Transactionno = ?").arg(TransferSql::quoted(t)),
                                 {target})
                           .toLongLong();
        else if (!file.columns.of(t).isEmpty())
            b.lines += db.scalar(QStringLiteral("SELECT count(*) FROM xfer.%1").arg(TransferSql::quoted(t))).toLongLong();
    }
    return b;
}

// The registration of the vehicle: the first table of the kind with one row per report that
// holds it.
std::pair<QString, QString> registrations(Connection& db, const TransferContents& file, qint32 target)
{
    for (const TransferTable& t : file.kind.tables) {
        if (!t.imported || t.maxRows != 1 || t.name == QLatin1String("PolicyMaster"))
            continue;
        // Only the file's columns are checked; the local table is then read by the same column
        // name.
        if (!file.columns.of(t.name).contains(QStringLiteral("RegistereNo"), Qt::CaseInsensitive))
            continue;
        const QString table = TransferSql::quoted(t.name);
        return {text(db.scalar(QStringLiteral("SELECT RegistereNo FROM main.%1 WHERE %2 = ?").arg(table, TransferSql::quoted(t.reportColumn)),
                               {target})),
                text(db.scalar(QStringLiteral("SELECT RegistereNo FROM xfer.%1 LIMIT 1").arg(table)))};
    }
    // With no such table both values are empty, so they compare equal and no change of vehicle is
    // reported.
    return {};
}

QString officeName(Connection& db, const QVariant& office)
{
    return text(db.scalar(QStringLiteral("SELECT BranchAddress1 FROM main.Companysub WHERE Branchautocode = ?"), {office}));
}

} // namespace

QStringList of(Connection& db, const TransferContents& file, const ImportChoice& choice, qint32 target)
{
    QStringList changes;
    const QString insuredHere = text(policyValue(db, QStringLiteral("main"), QStringLiteral("INSURED"), target));
    const QString insuredThere = text(policyValue(db, QStringLiteral("xfer"), QStringLiteral("INSURED"), target));
    // Both values go into one arg() call, so a "%2" inside a name is not taken for a placeholder.
    if (insuredHere.compare(insuredThere, Qt::CaseInsensitive) != 0)
        changes << QStringLiteral("the insured changes from %1 to %2").arg(shown(insuredHere), shown(insuredThere));
    if (file.kind.hasVehicle) {
        const auto [here, there] = registrations(db, file, target);
        if (here.compare(there, Qt::CaseInsensitive) != 0)
            changes << QStringLiteral("the vehicle changes from %1 to %2").arg(shown(here), shown(there));
    }
    const QVariant officeHere = policyValue(db, QStringLiteral("main"), QStringLiteral("Branchautocode"), target);
    // The new office is the one chosen for the import, not the number the file holds. A report
    // without an office reads as 0.
    if (officeHere.toLongLong() != choice.office)
        changes << QStringLiteral("the office changes from %1 to %2").arg(shown(officeName(db, officeHere)), shown(officeName(db, choice.office)));

    const Bill billHere = billOf(db, file, QStringLiteral("main"), target);
    const Bill billThere = billOf(db, file, QStringLiteral("xfer"), target);
    const qint64 receipt = policyValue(db, QStringLiteral("main"), QStringLiteral("Reciptno"), target).toLongLong();
    const QString paid = receipt != 0 ? QStringLiteral(" (receipt %1 stays recorded against it)").arg(receipt) : QString();
    // Removal is tested first, so a bill is reported once. With ₹ 1500.00 here and neither lines
    // nor total in the file, the text is "the fee bill of ₹ 1500.00 is removed".
    if (billHere.exists() && !billThere.exists())
        changes << QStringLiteral("the fee bill of %1 is removed%2").arg(rupees(billHere.total), paid);
    else if (std::abs(billHere.total - billThere.total) >= 0.005 || billHere.lines != billThere.lines)
        changes << QStringLiteral("the fee bill changes from %1 to %2%3").arg(rupees(billHere.total), rupees(billThere.total), paid);

    const double assessedHere = policyValue(db, QStringLiteral("main"), QStringLiteral("Assessed"), target).toDouble();
    const double assessedThere = policyValue(db, QStringLiteral("xfer"), QStringLiteral("Assessed"), target).toDouble();
    if (std::abs(assessedHere - assessedThere) >= 0.005)
        changes << QStringLiteral("the assessed total changes from %1 to %2").arg(rupees(assessedHere), rupees(assessedThere));
    return changes;
}

QString question(const QStringList& changes)
{
    if (changes.isEmpty())
        return QStringLiteral(" Do you want to update this report ? ");
    // Two changes read "..., and the insured changes from "A" to "B"; the office changes from
    // ...", with the plain question after them.
    QString text = QStringLiteral("The update replaces the report here with the file's, and ");
    text += changes.join(QStringLiteral("; "));
    return text + QStringLiteral(".\n\n Do you want to update this report ? ");
}

} // namespace vesk::UpdateChanges
