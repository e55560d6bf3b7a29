#pragma once

#include <QString>

namespace vesk {

// One tax kind of a tax grid or a stored tax set: its type, group caption, description and
// two rates in percent; id is the bill-check set's row key (0 for none).
struct TaxRow
{
    qint32 taxType = 0;
    QString group;
    QString description;
    double tax1 = 0;
    double tax2 = 0;
    qint64 id = 0;
};

// The positions of a tax set (ascending TaxType from 1) whose rates the report's
// FinalSheet2 row keeps: the tax on parts, on labour and on painting.
namespace TaxPosition {
inline constexpr int Parts = 1;
inline constexpr int Labour = 3;
inline constexpr int Painting = 4;
} // namespace TaxPosition

// The type that no per-row list offers.
inline constexpr qint32 UnlistedTaxType = 4;

} // namespace vesk
