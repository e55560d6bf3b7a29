#include "motor/MetalDepByAge.h"

#include <array>

namespace vesk {

namespace {

struct Band
{
    qint64 fromDays;
    int rate;
};

// Uneven on purpose: no 20, and 40 holds for five years.
constexpr std::array<Band, 7> bands{{{3650, 50}, {1825, 40}, {1460, 35}, {1095, 25}, {730, 15}, {365, 10}, {184, 5}}};

} // namespace

int MetalDepByAge(qint64 ageDays)
{
    for (const Band& band : bands)
        if (ageDays >= band.fromDays)
            return band.rate;
    return 0;
}

} // namespace vesk
