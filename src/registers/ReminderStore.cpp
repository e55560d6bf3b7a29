/*
 * Reads and writes the Reminder table through the shared connection, joining it to PolicyMaster
 * and Companymaster where the reports' particulars are wanted. The list of due reminders and their
 * count take their FROM and WHERE from one builder, so both hold the same rows. The count can be
 * prepared in the background by readDueCountAhead and handed to dueCount, which checks that it
 * still applies and otherwise runs the query itself.
 */
#include "registers/ReminderStore.h"

#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"

namespace vesk::ReminderStore {

namespace {

// A stored value that yields no valid date becomes empty text; 5 March 2024 becomes 05/03/2024.
QString shownDate(const QVariant& stored)
{
    const QDate date = dateFromStored(stored);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

Rows reports()
{
    return readListRows(QStringLiteral("SELECT PolicyMaster.Transactionno, PolicyMaster.INSURED, Companymaster.CompanyName"
                                   " FROM Companymaster INNER JOIN PolicyMaster"
                                   " ON Companymaster.Companycode = PolicyMaster.Companycode"));
}

Rows reminders()
{
    // The date's alias keeps the table's own column name for the formatted text. A NULL IsClose
    // takes the ELSE branch and reads 'False'.
    return readListRows(QStringLiteral("SELECT Transactionno, strftime('%d/%m/%Y', Reminderdate) AS Reminderdate, ReminderId,"
                                   " Subject, CASE WHEN IsClose THEN 'True' ELSE 'False' END AS IsClose, Remindertext"
                                   " FROM Reminder"));
}

namespace {

// The reports' table as the due reminders join it: plain, or through an index.
QString dueFromWhereJoining(const QString& policyMaster)
{
    // The conditions refer to PolicyMaster by name, so the text put in for %1 may add an index
    // hint but no alias. date() drops a time of day, so a reminder for 15:00 today already counts
    // as due today. A reminder without a date is never due, because a comparison with NULL is not
    // true.
    return QStringLiteral(" FROM (Reminder INNER JOIN %1 ON Reminder.Transactionno = PolicyMaster.Transactionno)"
                          " INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode"
                          " WHERE date(Reminder.Reminderdate) <= ? AND Reminder.IsClose = 0")
        .arg(policyMaster);
}

} // namespace

QString dueFromWhere()
{
    return dueFromWhereJoining(QStringLiteral("PolicyMaster"));
}

namespace {

// INDEXED BY is binding: SQLite refuses the statement when the named index is missing or cannot be
// used, so PolicyMaster_Insurer must exist and keep serving this join.
QString dueCountSql()
{
    // By its rowid SQLite would read each report's own page, a page per due reminder.
    return QStringLiteral("SELECT count(*)")
        + dueFromWhereJoining(QStringLiteral("PolicyMaster INDEXED BY PolicyMaster_Insurer"));
}

} // namespace

int dueCount(const QDate& today)
{
    return DbCon().scalar(dueCountSql(), {storedDate(today)}).toInt();
}

DueCountAhead readDueCountAhead(const QDate& today)
{
    // Without an open connection there is no file to count in; the empty result has a null count,
    // which dueCount takes as nothing read ahead.
    if (!DbCon().isOpen())
        return {};
    // The braces evaluate from left to right, so the stamp is taken before the background count is
    // created. A change to the file made while it counts then shows as a different stamp.
    return {today, dataStamp(DbCon()),
            std::make_unique<BackgroundCount>(DbCon().path(), dueCountSql(), QVariantList{storedDate(today)})};
}

int dueCount(const QDate& today, DueCountAhead ahead)
{
    // The null test comes first because an empty result carries no usable day or stamp, and the
    // connection must be open before it is stamped. A number read ahead on 4 March is dropped when
    // 5 March is asked for, and when take() gives nothing the count is also made here.
    if (ahead.count && ahead.day == today && DbCon().isOpen() && ahead.stamp == dataStamp(DbCon()))
        if (const std::optional<qint64> counted = ahead.count->take())
            return int(*counted);
    return dueCount(today);
}

Rows due(const QDate& today)
{
    // ShowReminder reads these columns by position, so their order must stay: ReminderId is the
    // fourth here and becomes column 4 there once a blank column is put in front.
    return readListRows(QStringLiteral("SELECT Reminder.Transactionno, PolicyMaster.Reporttext, PolicyMaster.PolicyNo,"
                                   " Reminder.ReminderId, strftime('%d/%m/%Y', Reminder.Reminderdate),"
                                   " PolicyMaster.INSURED, PolicyMaster.INSUREDADDRESS, Companymaster.CompanyName") +
                        dueFromWhere(),
                    {storedDate(today)});
}

std::optional<Report> report(qint32 transactionno)
{
    FastQuery query(DbCon(),
                    QStringLiteral("SELECT PolicyMaster.ReportDate, PolicyMaster.PolicyNo, PolicyMaster.Reportno,"
                                   " PolicyMaster.INSURED, Companymaster.CompanyName FROM PolicyMaster INNER JOIN"
                                   " Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode"
                                   " WHERE PolicyMaster.Transactionno = ?"),
                    {transactionno});
    if (!query.next())
        return std::nullopt;
    Report r;
    r.transactionno = transactionno;
    r.reportDate = shownDate(query.value(0));
    r.policyNo = query.text(1);
    r.reportNo = query.text(2);
    r.insured = query.text(3);
    r.companyName = query.text(4);
    return r;
}

std::optional<Reminder> reminder(qint64 id)
{
    FastQuery query(DbCon(),
                    QStringLiteral("SELECT Transactionno, Reminderdate, Subject, Remindertext, IsClose FROM Reminder"
                                   " WHERE ReminderId = ?"),
                    {id});
    if (!query.next())
        return std::nullopt;
    Reminder r;
    r.id = id;
    r.transactionno = query.value(0).toInt();
    // Kept as a date, not as text like Report's reportDate, because save writes it back through
    // storedDate.
    r.date = dateFromStored(query.value(1));
    r.subject = query.text(2);
    r.text = query.text(3);
    r.closed = boolFromStored(query.value(4));
    return r;
}

qint64 save(const Reminder& r)
{
    // The callback fills the same five fields for a new row and for an existing one, so a caller
    // changing one field must pass the others as they were read.
    return writeRow(QStringLiteral("Reminder"), QStringLiteral("ReminderId"), r.id, QString(), [&](Recordset& rs) {
        rs.setValue(QStringLiteral("Remindertext"), r.text);
        rs.setValue(QStringLiteral("Transactionno"), r.transactionno);
        rs.setValue(QStringLiteral("Reminderdate"), storedDate(r.date));
        rs.setValue(QStringLiteral("Subject"), r.subject);
        rs.setValue(QStringLiteral("IsClose"), r.closed);
    });
}

void remove(qint64 id)
{
    DbCon().execute(QStringLiteral("DELETE FROM Reminder WHERE ReminderId = ?"), {id});
}

void close(qint64 id)
{
    // Only the flag changes: the row drops out of the due list and count but stays in reminders()
    // as 'True'.
    DbCon().execute(QStringLiteral("UPDATE Reminder SET IsClose = 1 WHERE ReminderId = ?"), {id});
}

} // namespace vesk::ReminderStore
