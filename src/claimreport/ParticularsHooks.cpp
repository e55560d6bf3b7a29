/*
 * Connects the particulars grid's signals to the lookups and derived fields. Each handler first
 * asks the busy callback and does nothing while it answers true. It then runs its work through a
 * guard or logging wrapper. GridLookups objects are made for one call and dropped, so no lookup
 * state is held between signals.
 */
#include "claimreport/ParticularsHooks.h"

#include "claimreport/DerivedFields.h"
#include "claimreport/GridLookups.h"
#include "claimreport/ReportFields.h"
#include "common/GuardedStep.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/Log.h"

#include <QWidget>

namespace vesk {

ParticularsHooks::ParticularsHooks(ParticularsGrid& fg, QWidget* window, std::function<bool()> busy)
    : QObject(window), m_fg(fg), m_window(window), m_busy(std::move(busy))
{
    // Queued, so the lookup starts from the event loop after the grid's emitting call has
    // returned. It closes the open editor and shows another window, which should not happen inside
    // that call.
    connect(&m_fg, &ParticularsGrid::lookupRequested, this, [this](int row) { lookupRequested(row); },
            Qt::QueuedConnection);
    connect(&m_fg, &ParticularsGrid::comboPicked, this, [this](int row, const QString&) { comboPicked(row); });
    connect(&m_fg, &ParticularsGrid::editEnded, this, [this](int row) { editEnded(row); });
    connect(&m_fg, &ParticularsGrid::dateEdited, this, [this](int row) { dateEdited(row); });
}

void ParticularsHooks::lookupRequested(int row)
{
    // Because of the queue, this is asked when the lookup is about to start, not when it was
    // requested.
    if (m_busy())
        return;
    runGuarded(QStringLiteral("VESK ERROR"), m_window, [&] { GridLookups(m_fg, m_window).F2InCellEditor(row); });
}

void ParticularsHooks::comboPicked(int row)
{
    if (m_busy())
        return;
    runLogged(lcUi(), QStringLiteral("Build_DependentList"), [&] { GridLookups(m_fg, m_window).Build_DependentList(row); });
}

void ParticularsHooks::editEnded(int row)
{
    const ParticularsRow* edited = m_fg.rowAt(row);
    if (m_busy() || !edited)
        return;
    // Other rows need nothing when their edit ends.
    if (edited->fieldName() == ReportField::PolicyNo)
        runLogged(lcUi(), QStringLiteral("Fill_OfficeFromPolicyNo"),
                  [&] { DerivedFields::Fill_OfficeFromPolicyNo(m_fg, edited->text); });
}

void ParticularsHooks::dateEdited(int row)
{
    const ParticularsRow* edited = m_fg.rowAt(row);
    // Only the period's start date is acted on here; other date rows pass without effect.
    if (m_busy() || !edited || edited->fieldName() != ReportField::PeriodFromdate)
        return;
    runLogged(lcUi(), QStringLiteral("Set_PeriodEnd"), [&] { DerivedFields::Set_PolicyPeriodEnd(m_fg, row); });
}

} // namespace vesk
