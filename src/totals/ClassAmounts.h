#pragma once

namespace vesk {

// The amounts of an assessment by column: the estimate and the five assessed classes.
struct ClassAmounts
{
    double estimate = 0;
    double glass = 0;  // nil depreciation
    double metal = 0;
    double rubber = 0; // 50 %
    double fibre = 0;  // 30 %
    double labour = 0;

    // The assessed classes without labour.
    double parts() const { return glass + metal + rubber + fibre; }
    // Every assessed class, labour included.
    double assessed() const { return parts() + labour; }

    ClassAmounts& operator+=(const ClassAmounts& o)
    {
        estimate += o.estimate;
        glass += o.glass;
        metal += o.metal;
        rubber += o.rubber;
        fibre += o.fibre;
        labour += o.labour;
        return *this;
    }
    bool operator==(const ClassAmounts&) const = default;
};

} // namespace vesk
