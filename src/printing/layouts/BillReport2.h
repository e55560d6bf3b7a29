#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The survey fee bill in two copies, original and duplicate, each with its amount in words.
class BillReport2 : public BillLayout
{
public:
    BillReport2();
};

} // namespace vesk
