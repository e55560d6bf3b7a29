/*
 * Turns a scope and its codes into a record formula and a set of section switches, without
 * touching a database or a window. Both results follow from the same scope.
 */
#include "registers/OutstandingSelection.h"

namespace vesk {

OutstandingSelection::OutstandingSelection(RegisterScope scope, qint32 companyCode, qint32 officeCode)
    : m_scope(scope), m_companyCode(companyCode), m_officeCode(officeCode)
{
}

QString OutstandingSelection::formula() const
{
    const QString base = QStringLiteral("{PolicyMaster.Reciptno} = 0 and {PolicyMaster.PaidAtOrigin} = 0 and {PolicyMaster.Totalfees} > 0");
    switch (m_scope) {
    case RegisterScope::All:
        return base;
    case RegisterScope::Company:
        return base + QStringLiteral(" and {PolicyMaster.Companycode} =") + QString::number(m_companyCode);
    // Office 7 adds "{PolicyMaster.Branchautocode} =7" to the base condition; the insurer's code
    // is left out.
    case RegisterScope::Branch:
        return base + QStringLiteral(" and {PolicyMaster.Branchautocode} =") + QString::number(m_officeCode);
    }
    return base;
}

QList<SectionShown> OutstandingSelection::sections() const
{
    // Hidden sections are listed along with shown ones, so a layout used before for another scope
    // gets each of these switches set again.
    const bool all = m_scope == RegisterScope::All;
    const bool company = m_scope == RegisterScope::Company;
    const bool branch = m_scope == RegisterScope::Branch;
    return {
        {QStringLiteral("Section12"), !all},
        {QStringLiteral("Section1"), all},
        {QStringLiteral("Section2"), !company},
        {QStringLiteral("Section4"), !branch},
        {QStringLiteral("Section13"), !branch},
        {QStringLiteral("Section16"), !branch},
    };
}

} // namespace vesk
