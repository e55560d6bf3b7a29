#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The survey fee bill with its travelling, halting and other expenses, each shown when the report has rows of it.
class Billreport : public BillLayout
{
public:
    Billreport();
};

} // namespace vesk
