#pragma once

#include "MasterFixture.h"
#include "ReportJourney.h"
#include "particulars/ParticularsGrid.h"
#include "platform/db/Transaction.h"

namespace vesk::test {

// The masters a surveyor has made before the first report of a kind: an insurer with its
// office, a make with its model, a place of survey.
inline void addJourneyMasters()
{
    Transaction rows;
    addCompany(40000, QStringLiteral("National Insurance Co. Ltd."));
    addOffice(70000, 40000, QStringLiteral("NI3001"), QStringLiteral("Divisional Office"),
              QStringLiteral("Ring Road"), QStringLiteral("Surat"));
    addMake(40001, QStringLiteral("Mahindra"));
    addModel(70002, 40001, QStringLiteral("Scorpio N"));
    rows.commit();
}

inline const QString JourneyInsurer = QStringLiteral("National Insurance Co. Ltd.");
inline const QString JourneyOffice = QStringLiteral("NI3001  Divisional Office Ring Road Surat");

// A new report made a stored one, so that every grid takes typing: on its particulars, the
// journey's insurer and office picked by their first letters, then Ctrl+S; missed when no
// report was stored. A window without particulars is left as it is.
inline void storeWithJourneyInsurer(ReportJourney& s, QWidget& window)
{
    auto* found = window.findChild<ParticularsGrid*>();
    if (!found)
        return;
    ParticularsGrid& fg = *found;
    showTabsOf(&fg);
    s.pickEntry(fg, QStringLiteral("Companycode"), QStringLiteral("Nat"), JourneyInsurer);
    s.pickEntry(fg, QStringLiteral("Branchautocode"), QStringLiteral("N"), JourneyOffice);
    const QString before = scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyMaster"));
    s.f.m_script->clear();
    press(Qt::Key_S, Qt::ControlModifier);
    if (!QTest::qWaitFor(
            [&] { return scalar(QStringLiteral("SELECT COUNT(*) FROM PolicyMaster")) != before; }, 5000))
        s.miss(QStringLiteral("the report was not stored"));
    s.f.m_script->clear();
}

} // namespace vesk::test
