/*
 * Loads the covering letter's layout and pairs its letterhead blocks in Section3 of the main
 * report, chosen by the empty subreport name.
 */
#include "printing/layouts/AttachLetter.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

AttachLetter::AttachLetter()
    : BillLayout(readLayoutDocument(QStringLiteral("AttachLetter.vlay")))
{
    addHeadingPair(QStringLiteral("Section3"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                   QStringLiteral("HeadingAlone"));
}

} // namespace vesk
