#pragma once

#include <vector>

namespace vesk {

// An amount of an add/less list with its sign.
struct SignedAmount
{
    double amount = 0;
    bool adds = false; // "+"; any other sign takes the amount off
};

// Sums of add/less lists: the totals grids and the excess and salvage of a bill check.
namespace SignedSums {

struct AddLess
{
    double add = 0;
    double less = 0;
};

// The amounts that add, and those that take off.
AddLess split(const std::vector<SignedAmount>& amounts);

// The amounts that add less those that take off.
double net(const std::vector<SignedAmount>& amounts);

} // namespace SignedSums
} // namespace vesk
