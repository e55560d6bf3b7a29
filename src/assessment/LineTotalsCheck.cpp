#include "assessment/LineTotalsCheck.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"

#include <QSqlQuery>
#include <cmath>

namespace vesk::LineTotalsCheck {

namespace {

double assessedWithTax(double classes, double tax1, double tax2)
{
    return classes * (1 + (tax1 + tax2) / 100);
}

[[noreturn]] void refuseLine(const AssessmentLine& line, const char* total, double reached)
{
    const QString name = line.partLabour.trimmed().isEmpty() ? QStringLiteral("the line") : QStringLiteral("\"%1\"").arg(line.partLabour.trimmed());
    throw VeskError(ErrNo::Overflow,
                    QStringLiteral("Line %1 %2 cannot be stored: it would take the report's %3 total to %4, past the "
                                   "most a total holds, %5.")
                        .arg(QString::number(line.srno), name, QLatin1String(total), QString::number(reached, 'f', 0),
                             QString::number(MostTotal, 'f', 0)));
}

} // namespace

void check(qint32 transactionno, const AssessmentLine& line)
{
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT TOTAL(Estimated), TOTAL((COALESCE(NilDep, 0) + COALESCE(AssessedXdep, 0) + "
                       "COALESCE(Assessed50dep, 0) + COALESCE(Assessed30dep, 0) + COALESCE(labour, 0)) * "
                       "(1 + (COALESCE(Tax1, 0) + COALESCE(Tax2, 0)) / 100.0)) FROM Assessment "
                       "WHERE Transactionno = ? AND Auttran <> ?"),
        {transactionno, line.auttran});
    const double otherEstimates = q.next() ? q.value(0).toDouble() : 0;
    const double otherAssessed = q.isValid() ? q.value(1).toDouble() : 0;
    const double estimate = otherEstimates + line.estimated;
    const double classes = line.nilDep + line.assessedXdep + line.assessed50dep + line.assessed30dep + line.labour;
    const double assessed = otherAssessed + assessedWithTax(classes, line.tax1, line.tax2);
    if (std::fabs(estimate) > MostTotal)
        refuseLine(line, "estimate", estimate);
    if (std::fabs(assessed) > MostTotal)
        refuseLine(line, "assessed", assessed);
}

} // namespace vesk::LineTotalsCheck
