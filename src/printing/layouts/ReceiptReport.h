#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// A fee receipt, with the amount received in words and the reports it settled.
class ReceiptReport : public BillLayout
{
public:
    ReceiptReport();
};

} // namespace vesk
