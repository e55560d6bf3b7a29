#pragma once

#include <QString>

#include <optional>

namespace vesk {

// An insurer's office with its insurer, as the report's insurer and office rows show them.
struct OfficeWithInsurer
{
    qint32 branchautocode = 0;
    QString address; // the office line: code, two blanks, division, blank, address, blank, city
    qint32 companyCode = 0;
    QString companyName;
};

// The office of the key; none when there is no such office with an insurer.
std::optional<OfficeWithInsurer> officeByKey(qint32 branchautocode);
// The office whose BranchCode is the code, letter case ignored; of several the lowest key.
std::optional<OfficeWithInsurer> officeByCode(const QString& branchCode);

} // namespace vesk
