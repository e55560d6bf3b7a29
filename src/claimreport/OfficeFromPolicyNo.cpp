/*
 * Tries growing prefixes of a policy number, one query each: 9 characters take at most four,
 * lengths 6 to 9.
 */
#include "claimreport/OfficeFromPolicyNo.h"

namespace vesk {

namespace {
constexpr int shortestCode = 6;
}

std::optional<OfficeWithInsurer> OfficeFromPolicyNo(const QString& policyNo)
{
    for (int n = shortestCode; n <= policyNo.size(); ++n)
        if (std::optional<OfficeWithInsurer> office = officeByCode(policyNo.left(n)))
            return office;
    return std::nullopt;
}

} // namespace vesk
