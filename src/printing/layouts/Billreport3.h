#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The survey fee bill with its lines in the main report and the expenses in subreports, each shown when the report has rows of it.
class Billreport3 : public BillLayout
{
public:
    Billreport3();
};

} // namespace vesk
