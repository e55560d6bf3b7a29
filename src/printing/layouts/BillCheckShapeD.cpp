#include "printing/layouts/BillCheckShapeD.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

BillCheckShapeD::BillCheckShapeD()
    : BillLayout(readLayoutDocument(QStringLiteral("BillCheckFormat7.vlay")))
{
}

} // namespace vesk
