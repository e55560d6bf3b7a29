#include "motor/MetalDepByAge.h"

#include <array>
#include <cmath>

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

qint64 vehicleAgeDays(const QDateTime& accident, const QDateTime& registration)
{
    constexpr double msecsPerDay = 86'400'000.0;
    const double days = double(registration.date().daysTo(accident.date()))
                        + double(registration.time().msecsTo(accident.time())) / msecsPerDay;
    return qint64(std::nearbyint(days)); // the default rounding is half to even
}

} // namespace vesk
