#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The covering letter of a motor report on the letterhead.
class AttachLetter : public BillLayout
{
public:
    AttachLetter();
};

} // namespace vesk
