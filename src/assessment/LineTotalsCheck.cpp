#include "assessment/LineTotalsCheck.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DataStamp.h"
#include "platform/db/SqliteHandle.h"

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

// The sums of a report's other lines as last read, and the database as it was then: a
// commit checks its typed value and then its stored line against the same sums.
struct OtherLines
{
    const void* handle = nullptr; // the connection's, with its file
    QString file;
    qint32 transactionno = 0;
    qint64 auttran = 0;
    DataStamp stamp;
    double estimates = 0;
    double assessed = 0;
};

OtherLines otherLines(qint32 transactionno, qint64 auttran)
{
    static OtherLines last;
    Connection& db = DbCon();
    const DataStamp now = dataStamp(db);
    const void* handle = sqliteHandleOf(db.database());
    const QString file = db.database().databaseName();
    if (last.stamp == now && last.handle == handle && last.file == file && last.transactionno == transactionno &&
        last.auttran == auttran)
        return last;
    last = {};
    QSqlQuery& q = db.keptQuery(
        QStringLiteral("SELECT TOTAL(Estimated), TOTAL((COALESCE(NilDep, 0) + COALESCE(AssessedXdep, 0) + "
                       "COALESCE(Assessed50dep, 0) + COALESCE(Assessed30dep, 0) + COALESCE(labour, 0)) * "
                       "(1 + (COALESCE(Tax1, 0) + COALESCE(Tax2, 0)) / 100.0)) FROM Assessment "
                       "WHERE Transactionno = ? AND Auttran <> ?"),
        {transactionno, auttran});
    OtherLines read{handle, file, transactionno, auttran, now};
    if (q.next()) {
        read.estimates = q.value(0).toDouble();
        read.assessed = q.value(1).toDouble();
    }
    q.finish();
    last = read;
    return read;
}

} // namespace

void check(qint32 transactionno, const AssessmentLine& line)
{
    const OtherLines others = otherLines(transactionno, line.auttran);
    const double otherEstimates = others.estimates;
    const double otherAssessed = others.assessed;
    const double estimate = otherEstimates + line.estimated;
    const double classes = line.nilDep + line.assessedXdep + line.assessed50dep + line.assessed30dep + line.labour;
    const double assessed = otherAssessed + assessedWithTax(classes, line.tax1, line.tax2);
    if (std::fabs(estimate) > MostTotal)
        refuseLine(line, "estimate", estimate);
    if (std::fabs(assessed) > MostTotal)
        refuseLine(line, "assessed", assessed);
}

} // namespace vesk::LineTotalsCheck
