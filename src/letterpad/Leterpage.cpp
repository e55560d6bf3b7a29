/*
 * Builds the printed letter by reading its layout from Leterpage.vlay.
 */
#include "letterpad/Leterpage.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

Leterpage::Leterpage() : Report(readLayoutDocument(QStringLiteral("Leterpage.vlay")))
{
}

} // namespace vesk
