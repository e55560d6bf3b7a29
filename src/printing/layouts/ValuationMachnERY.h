#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The machinery valuation letter: its total in words, and the reference of the letter at the
// foot of every page that does not carry the letter's opening.
class ValuationMachnERY : public BillLayout
{
public:
    ValuationMachnERY();

protected:
    void Report_Initialize() override;

private:
    int m_section13Done = 0; // 1 once the opening has been formatted on the page being formatted
};

} // namespace vesk
