#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The bill check by depreciation class: one table each for glass, metal, rubber, fibre and labour, printed as designed.
class BillCheckShapeD : public BillLayout
{
public:
    BillCheckShapeD();
};

} // namespace vesk
