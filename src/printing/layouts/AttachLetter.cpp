#include "printing/layouts/AttachLetter.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

AttachLetter::AttachLetter()
    : BillLayout(readLayoutDocument(QStringLiteral("AttachLetter.vlay")))
{
    addSideBySide(QStringLiteral("Section3"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                  QStringLiteral("LodGraphic"));
}

} // namespace vesk
