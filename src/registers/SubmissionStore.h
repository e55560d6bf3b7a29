#pragma once

#include "registers/ListRows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The submission register's SQL: the saved reports with their heading, office and insurer on
// file, whether and when each went to the insurer, and its submission details.
namespace vesk::SubmissionStore {

enum class Shown { All, Outstanding, Submitted };

using Rows = ListRows;

// The columns that can be searched, in the list's order.
const QStringList& searchColumns();

// The list: the reports shown, those whose search column holds the word (every report for
// an empty word), in the database's order. An unknown column is refused with 3265.
Rows reports(Shown shown, const QString& column, const QString& word);
// The shorter list after a save: the reports shown, by Transactionno.
Rows savedReports(Shown shown);

struct Submission
{
    qint32 transactionno = 0;
    QString reportNo, reportDate, policyNo, claimNo, policyType, insurerAddress, insuredAddress, periodFrom, periodTo;
    QDate submitted;    // invalid when none is stored
    bool isSubmitted = false;
    bool hubSystem = false;
    QString note;       // RTF
};

std::optional<Submission> submission(qint32 transactionno);
void save(qint32 transactionno, const QDate& date, bool submitted, const QString& noteRtf, bool hubSystem);

} // namespace vesk::SubmissionStore
