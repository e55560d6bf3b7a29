/*
 * Keeps a recordset open as a list of earlier values and moves a position through it. After open
 * the position is on the last row, and step keeps it on a real row, so current has a value to read
 * whenever there are rows.
 */
#include "textservices/ZoomHistory.h"

#include "common/GuardedStep.h"
#include "platform/core/Log.h"

namespace vesk {

void ZoomHistory::open(const QString& sql, const QVariantList& params)
{
    close();
    // The length counts blanks at the ends, while the test for the first word ignores them.
    // "select 1" has 8 characters and opens nothing.
    if (sql.size() <= 10 || !sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
        return; // only a select reads a history
    // A query that cannot run gives no history; its error goes to the log.
    const bool opened = runLogged(lcDb(), QStringLiteral("Zoom history"), [&] {
        RssetopenReadOnly(m_rs, sql, params);
        if (m_rs.recordCount() > 0)
            m_rs.moveLast();
    });
    // The error may come after the recordset has opened, so it is closed to make hasRows() false.
    if (!opened)
        close();
}

void ZoomHistory::close()
{
    if (m_rs.isOpen())
        m_rs.close();
}

bool ZoomHistory::step(Step step)
{
    if (!hasRows())
        return false;
    switch (step) {
    case Step::First:
        m_rs.moveFirst();
        break;
    case Step::Back:
        m_rs.movePrevious();
        // Stepping back from the first row lands before it, where there is no value; moving to the
        // first row again makes the step end where it began. Next does the same at the other end.
        if (m_rs.bof())
            m_rs.moveFirst();
        break;
    case Step::Next:
        m_rs.moveNext();
        if (m_rs.eof())
            m_rs.moveLast();
        break;
    case Step::Last:
        m_rs.moveLast();
        break;
    }
    return true;
}

QVariant ZoomHistory::current() const
{
    // The empty QVariant counts as null, so a caller using isNull() treats no row and a null value
    // alike.
    if (!hasRows() || m_rs.bof() || m_rs.eof() || m_rs.fieldCount() == 0)
        return {};
    return m_rs.value(0);
}

} // namespace vesk
