#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vesk {

// A saved motor spot report carried over into a new final report: its PolicyMaster and
// SpotFinalRegister rows copied under a new transaction number, the final kind's next
// report number and its text, a FinalSheet2 row with the metal depreciation of the
// vehicle's age and the tax fields, and the report's two tax sets (copies of the tax kinds,
// as a new final report's first save stores them). The spot report stays as it was; its damages, letters, photographs and fee
// bill stay its own.
namespace SpotToFinal {

struct FinalReport
{
    qint32 transactionno = 0;
    int reportNo = 0;
    QString reportText; // the final prefix, the number, "/" and the spot report's year
    int intDep = 0;     // metal depreciation percent
};

// Makes the final report in one transaction: a failure leaves none of it and rises.
// `spotReportDate` gives the year of the report text, `today` the final report's date. The
// final report starts without receipt, closing and submission (its Reciptno 0, CloseReport,
// Issubmit false, no SubmisionDate); every other column keeps the spot report's value.
FinalReport convert(qint32 spotTransactionno, const QDate& spotReportDate, const QDate& today);

// The rows copied, in order; each holds one row per report keyed by Transactionno.
inline const QStringList CopiedTables{QStringLiteral("PolicyMaster"), QStringLiteral("SpotFinalRegister")};

} // namespace SpotToFinal

} // namespace vesk
