#pragma once

#include "platform/db/BackgroundCount.h"
#include "platform/db/DataStamp.h"
#include "registers/ListRows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The SQL of reminders: the reports they can be attached to, the reminders with their
// reports' particulars, their writing and closing, and the reminders due on a day.
namespace vesk::ReminderStore {

using Rows = ListRows;

// The reports whose insurer is on file: Transactionno, INSURED, CompanyName.
Rows reports();
// Every reminder, the table's columns in stored order.
Rows reminders();
// The due reminders on the day (not closed, dated on or before it, report and insurer on
// file): Transactionno, Reporttext, PolicyNo, ReminderId, Reminderdate, INSURED,
// INSUREDADDRESS, CompanyName.
Rows due(const QDate& today);
// The FROM and WHERE of the due reminders; the day is its one bound value.
QString dueFromWhere();
// Their number on the day, counted in the indexes alone: no report's row is read.
int dueCount(const QDate& today);
// The same number read ahead on another thread from the shared connection's file, and what
// it counted: the day and the file as it was.
struct DueCountAhead
{
    QDate day;
    DataStamp stamp;
    std::unique_ptr<BackgroundCount> count;
};
DueCountAhead readDueCountAhead(const QDate& today);
// dueCount, taken from the number read ahead when that one is of the day and the file has not
// changed since; counted here otherwise.
int dueCount(const QDate& today, DueCountAhead ahead);

struct Report
{
    qint32 transactionno = 0;
    QString policyNo, reportDate, reportNo, insured, companyName;
};
// The report with its insurer's name; none when either is not on file.
std::optional<Report> report(qint32 transactionno);

struct Reminder
{
    qint64 id = 0; // 0: not stored yet
    qint32 transactionno = 0;
    QDate date;
    QString subject;
    QString text; // plain
    bool closed = false;
};
std::optional<Reminder> reminder(qint64 id);
// Stores the reminder (a new row for id 0) and gives its id.
qint64 save(const Reminder& reminder);
void remove(qint64 id);
void close(qint64 id);

} // namespace vesk::ReminderStore
