#pragma once

#include "claimreport/OfficeQuery.h"

namespace vesk {

// The office whose code begins the policy number: its first 6 characters, then 7, and so
// on up to the whole number; the shortest prefix that is an office's BranchCode (letter
// case ignored) wins. None for a number shorter than 6 characters or without a match.
std::optional<OfficeWithInsurer> OfficeFromPolicyNo(const QString& policyNo);

} // namespace vesk
