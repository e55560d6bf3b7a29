#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The bill checks of one design: letterhead, particulars, the lines by sub-group, the
// summary by sub-group and, in the painting variants, the painting calculation. The
// variants differ in their name, title and painting part.
class BillCheckShapeA : public BillLayout
{
public:
    explicit BillCheckShapeA(const QString& layoutName);
    static QStringList layoutNames();
};

} // namespace vesk
