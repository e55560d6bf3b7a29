#pragma once

#include "masters/CompanyStore.h"

#include <QString>
#include <optional>

namespace vesk {

// The insurer office of a stored report (PolicyMaster.Branchautocode) with its company's
// name, and the two texts the report window makes of it.
struct InsurerOffice
{
    QString companyName;
    OfficeFields office;

    // None when the report has no row, no office or an office that no longer exists.
    static std::optional<InsurerOffice> ofReport(qint32 transactionno);

    // The insurer of a heading text: company, division, first address line, city, state.
    QString headingLine() const;
    // The address block of a letter to the insurer, five lines.
    QString letterAddress() const;
};

} // namespace vesk
