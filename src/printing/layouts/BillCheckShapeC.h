#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The bill check of a maker's claims: parts, labour and the summary in subreports of their own, and the survey fee bill's lines with the amount in words.
class BillCheckShapeC : public BillLayout
{
public:
    BillCheckShapeC();
};

} // namespace vesk
