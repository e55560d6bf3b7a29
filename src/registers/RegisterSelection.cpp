/*
 * A register's kind, scope, codes and dates are translated here into what a layout needs: its
 * name, a record formula, a heading and the sections to hide. Nothing is changed or looked up;
 * each result is computed from the constructor's values when asked for. The two IRDA kinds share a
 * layout and ignore the scope in both formula and sections.
 */
#include "registers/RegisterSelection.h"

namespace vesk {

RegisterSelection::RegisterSelection(Register kind, RegisterScope scope, qint32 companyCode, qint32 officeCode,
                                     const QDate& from, const QDate& to)
    : m_kind(kind), m_scope(scope), m_companyCode(companyCode), m_officeCode(officeCode), m_from(from), m_to(to)
{
}

QString RegisterSelection::formulaDate(const QDate& date)
{
    return QStringLiteral("Date(%1,%2,%3)")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString RegisterSelection::headingDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The closing space is part of the text, as is the lack of a leading one; formula() adds " and "
// before it where a condition precedes.
QString RegisterSelection::range() const
{
    return QStringLiteral("{PolicyMaster.ReportDate} >= ") + formulaDate(m_from) +
           QStringLiteral(" and {PolicyMaster.ReportDate} <= ") + formulaDate(m_to) + u' ';
}

QString RegisterSelection::layoutName() const
{
    return irda() ? QStringLiteral("Compwisesurvey") : QStringLiteral("SurveyRegisterReport");
}

QString RegisterSelection::formula() const
{
    if (m_kind == Register::Irda)
        return u' ' + range();
    if (m_kind == Register::IrdaRange)
        return range();
    // A copy paid where it came from is owed here no more than in the outstanding statement.
    QString paid = m_kind == Register::BillIssued
                       ? QStringLiteral("{PolicyMaster.Reciptno} = 0 and {PolicyMaster.PaidAtOrigin} = 0")
                       : QStringLiteral("{PolicyMaster.Reciptno} > 0");
    // One code at most enters the formula. Bills received for company 7 begin
    // "{PolicyMaster.Reciptno} > 0 and {PolicyMaster.Companycode} =7 and ", followed by the range;
    // for an office the company code is left out.
    switch (m_scope) {
    case RegisterScope::All:
        paid += u' ';
        break;
    case RegisterScope::Company:
        paid += QStringLiteral(" and {PolicyMaster.Companycode} =") + QString::number(m_companyCode);
        break;
    case RegisterScope::Branch:
        paid += QStringLiteral(" and {PolicyMaster.Branchautocode} =") + QString::number(m_officeCode);
        break;
    }
    return paid + QStringLiteral(" and ") + range();
}

QString RegisterSelection::heading() const
{
    QString title;
    switch (m_kind) {
    case Register::BillIssued:
        title = QStringLiteral("Survey Report Bill Issued From ");
        break;
    case Register::BillReceived:
        title = QStringLiteral("Survey Report Bill Received From ");
        break;
    case Register::Irda:
        title = QStringLiteral("Survey Report in IRDA Format From  ");
        break;
    case Register::IrdaRange:
        title = QStringLiteral("Survey Report From ");
        break;
    }
    return title + headingDate(m_from) + QStringLiteral(" To ") + headingDate(m_to);
}

// The second value means hidden. For every insurer all four sections show, for one insurer
// Section5 and Section6 are hidden, and for one office all four are. The empty IRDA list leaves
// its layout's sections untouched.
QList<SectionShown> RegisterSelection::sections() const
{
    if (irda())
        return {};
    const bool all = m_scope == RegisterScope::All;
    const bool branch = m_scope == RegisterScope::Branch;
    // The insurer's heading and totals with Section5, the office's with Section11.
    return {
        {QStringLiteral("Section5"), !all},
        {QStringLiteral("Section6"), !all},
        {QStringLiteral("Section11"), branch},
        {QStringLiteral("Section10"), branch},
    };
}

} // namespace vesk
