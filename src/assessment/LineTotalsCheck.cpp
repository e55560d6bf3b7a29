#include "assessment/LineTotalsCheck.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/RowWatch.h"

#include <QSqlQuery>
#include <cmath>
#include <map>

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

#define VESK_ASSESSED_SQL                                                                                        \
    "(COALESCE(NilDep, 0) + COALESCE(AssessedXdep, 0) + COALESCE(Assessed50dep, 0) + COALESCE(Assessed30dep, 0) + " \
    "COALESCE(labour, 0)) * (1 + (COALESCE(Tax1, 0) + COALESCE(Tax2, 0)) / 100.0)"

const QString OthersSql = QStringLiteral("SELECT TOTAL(Estimated), TOTAL(" VESK_ASSESSED_SQL
                                         ") FROM Assessment WHERE Transactionno = ? AND Auttran <> ?");
const QString LineSql = QStringLiteral("SELECT TOTAL(Estimated), TOTAL(" VESK_ASSESSED_SQL
                                       "), COUNT(*) FROM Assessment WHERE Auttran = ? AND Transactionno = ?");
const QString LinesSql = QStringLiteral("SELECT Auttran, TOTAL(Estimated), TOTAL(" VESK_ASSESSED_SQL
                                        ") FROM Assessment WHERE Transactionno = ? GROUP BY Auttran");
#undef VESK_ASSESSED_SQL

struct Sums
{
    double estimates = 0;
    double assessed = 0;
};

// The report's other lines summed by SQLite, as the totals are.
Sums exactOthers(qint32 transactionno, qint64 auttran)
{
    QSqlQuery& q = DbCon().keptQuery(OthersSql, {transactionno, auttran});
    Sums sums;
    if (q.next())
        sums = {q.value(0).toDouble(), q.value(1).toDouble()};
    q.finish();
    return sums;
}

// Each stored line's estimate and assessed amount with its taxes, of the report last
// checked, kept with the database: the lines written since are read again, and all of them
// when the watch on the table was lost. Their sums follow each line read; summed afresh
// once as many changes as lines have gone into them.
struct HeldLines
{
    RowWatch watch{QStringLiteral("Assessment")};
    qint32 transactionno = 0;
    std::map<qint64, Sums> lines;
    long double estimates = 0;
    long double assessed = 0;
    double size = 0; // at least the sum of every amount's size that went into them
    std::size_t changes = 0;

    void add(const Sums& line, int sign)
    {
        estimates += sign * static_cast<long double>(line.estimates);
        assessed += sign * static_cast<long double>(line.assessed);
        size += std::fabs(line.estimates) + std::fabs(line.assessed);
        ++changes;
    }
    void sumAfresh()
    {
        estimates = assessed = 0;
        size = 0;
        for (const auto& [auttran, line] : lines)
            add(line, 1);
        changes = 0;
    }
    // How far the held sums, and SQLite's sum of the same lines, may be from the true sums.
    double error() const { return 1 + double(lines.size() + changes + 2) * std::ldexp(size, -50); }
};

HeldLines& held()
{
    // Never destroyed: the connection's hooks may point at its watch until the end.
    static HeldLines* lines = new HeldLines;
    return *lines;
}

void follow(HeldLines& h, qint32 transactionno)
{
    Connection& db = DbCon();
    if (h.transactionno == transactionno && h.watch.holds(db)) {
        const QSet<qint64> written = h.watch.takeWritten();
        if (written.isEmpty())
            return;
        h.transactionno = 0; // until they are read
        for (qint64 auttran : written) {
            QSqlQuery& q = db.keptQuery(LineSql, {auttran, transactionno});
            const bool stored = q.next() && q.value(2).toInt() > 0;
            const Sums line = stored ? Sums{q.value(0).toDouble(), q.value(1).toDouble()} : Sums{};
            q.finish();
            const auto it = h.lines.find(auttran);
            if (it != h.lines.end()) {
                h.add(it->second, -1);
                h.lines.erase(it);
            }
            if (stored) {
                h.lines.emplace(auttran, line);
                h.add(line, 1);
            }
        }
        if (h.changes > h.lines.size())
            h.sumAfresh();
        h.transactionno = transactionno;
        return;
    }
    h.transactionno = 0;
    h.lines.clear();
    h.watch.start(db);
    QSqlQuery& q = db.keptQuery(LinesSql, {transactionno});
    while (q.next())
        h.lines[q.value(0).toLongLong()] = {q.value(1).toDouble(), q.value(2).toDouble()};
    q.finish();
    h.sumAfresh();
    h.transactionno = transactionno;
}

// Whether a total stays within MostTotal however far, up to `error`, it is off.
bool surelyWithin(double total, double error)
{
    return std::fabs(total) + error <= MostTotal;
}

} // namespace

void check(qint32 transactionno, const AssessmentLine& line)
{
    const double classes = line.nilDep + line.assessedXdep + line.assessed50dep + line.assessed30dep + line.labour;
    const double lineAssessed = assessedWithTax(classes, line.tax1, line.tax2);
    HeldLines& h = held();
    follow(h, transactionno);
    // The other lines from the held sums; only a total near the limit, or past it (for the
    // message's figure), is summed by SQLite as the report's totals are.
    long double estimates = h.estimates;
    long double assessedSum = h.assessed;
    if (const auto own = h.lines.find(line.auttran); own != h.lines.end()) {
        estimates -= own->second.estimates;
        assessedSum -= own->second.assessed;
    }
    const double error = h.error() + std::ldexp(std::fabs(line.estimated) + std::fabs(lineAssessed), -50);
    const double nearEstimate = double(estimates) + line.estimated;
    const double nearAssessed = double(assessedSum) + lineAssessed;
    if (surelyWithin(nearEstimate, error) && surelyWithin(nearAssessed, error))
        return;
    const Sums others = exactOthers(transactionno, line.auttran);
    const double estimate = others.estimates + line.estimated;
    const double assessed = others.assessed + lineAssessed;
    if (std::fabs(estimate) > MostTotal)
        refuseLine(line, "estimate", estimate);
    if (std::fabs(assessed) > MostTotal)
        refuseLine(line, "assessed", assessed);
}

} // namespace vesk::LineTotalsCheck
