#pragma once

#include "MasterFixture.h"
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

} // namespace vesk::test
