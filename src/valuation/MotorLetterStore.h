#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vesk {

// A motor valuation letter: its header (ValuationMaster) and item rows (ValuationTransaction),
// each row under a group of GroupMaster.
namespace MotorLetterStore {

struct Letter
{
    qint32 id = 0; // ValuationID; 0 while the letter is not stored
    QString reportLeft;
    QString reportNo;
    QDate reportDate;
    QString toName;
    QString toAddress;
    QString forName;
    QString forAddress;
    QString subject;     // RTF
    QString description; // the opening paragraph, RTF
    QString remark;      // the closing paragraph, RTF
    QString netAmount;   // the total as typed
};

struct Row
{
    qint64 valTrnid = 0; // 0 while the row is not stored
    QString srno;
    QString leftHeading;
    QString value1;
    QString value2;
    QString serial;
    QString groupId;
    QString groupName;
    qint64 idHed = 0; // the template row a new letter's row came from
};

inline const QString NoToNameText = QStringLiteral(" Please Enter To Name Then Click Save ! ");

int nextReportNo();

// The template as a new letter is laid out from it: every template row whose group exists,
// by group and then by its serial, its values as the template holds them.
QList<Row> templateRows();

std::optional<Letter> load(qint32 id);
// The letter's rows whose group exists, in the order they were first stored.
QList<Row> rows(qint32 id);

struct Saved
{
    qint32 id = 0;
    QList<qint64> keys; // per given row
};
// Stores the header (a letter without an id is added) and every row, in one transaction.
Saved save(const Letter& letter, const QList<Row>& rows);
// Stores one row of a stored letter; returns its key.
qint64 saveRow(qint32 id, const Row& row);

// Every stored letter as the window lists it: report number, id, number text, date (as
// shown), valuer's name and address, for's name and address.
QList<QStringList> letterList();

} // namespace MotorLetterStore
} // namespace vesk
