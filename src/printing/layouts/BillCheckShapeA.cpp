/*
 * Builds several bill checks from one layout document. The table row found by the layout name
 * supplies the NAME, TITLE and PAINTING values the document is read with, and the constructor then
 * wires the letterhead pair and the summary to it.
 */
#include "printing/layouts/BillCheckShapeA.h"

#include "printing/layouts/LayoutVariants.h"

namespace vesk {

namespace {

struct ShapeAVariant
{
    const char* name;
    const char* title;
    bool painting;
};

// layoutNames() offers these names and the constructor looks them up, so changing a spelling here
// renames the layout for its callers.
const ShapeAVariant shapeAVariants[] = {
    {"BillCheckFormat1", "FINAL BILL CHECK REPORT", false},
    {"BillCheckForma3", "BILL CHECK REPORT", false},
    {"BillCheckFormat4", "VERIFICATION OF THE REPAIRER'S FINAL BILL", false},
    {"BillCheckFormat5", "FINAL BILL CHECKING STATEMENT", false},
    {"BillCheckFormat6", "BILL CHECK AND RE-ASSESSMENT", false},
    {"PaintBillCheckFormat1", "FINAL BILL CHECK REPORT", true},
    {"PaintBillCheckFormat2", "BILL CHECK STATEMENT WITH PAINTING", true},
};

const ShapeAVariant& variantOf(const QString& name)
{
    return findVariant(shapeAVariants, name);
}

} // namespace

// PAINTING is empty when the painting part is wanted and "suppress" when it is not:
// PaintBillCheckFormat1 passes an empty text, BillCheckFormat1 passes "suppress".
BillCheckShapeA::BillCheckShapeA(const QString& layoutName)
    : BillLayout(readLayoutDocument(QStringLiteral("BillCheckShapeA.vlay"),
                                    {{QStringLiteral("NAME"), layoutName},
                                     {QStringLiteral("TITLE"), QString::fromLatin1(variantOf(layoutName).title)},
                                     {QStringLiteral("PAINTING"), variantOf(layoutName).painting ? QString() : QStringLiteral("suppress")}}))
{
    addHeadingPair(QStringLiteral("Section3"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                   QStringLiteral("HeadingAlone"));
    // The sections are matched to the summary's parts by position, so a changed order would run a
    // part's formatting in another part's section.
    addBillCheckSummary(QStringLiteral("Subreport4"),
                        {QStringLiteral("Section1"), QStringLiteral("Section5"), QStringLiteral("Section6"), QStringLiteral("Section10"),
                         QStringLiteral("Section11"), QStringLiteral("Section12"), QStringLiteral("Section13"),
                         QStringLiteral("Section14")});
}

QStringList BillCheckShapeA::layoutNames()
{
    return variantNames(shapeAVariants);
}

} // namespace vesk
