/*
 * Builds two fee bills from one layout document. The table row found by the layout name gives the
 * title and the section for the words, and the constructor wires the letterhead pair and the
 * amount in words.
 */
#include "printing/layouts/FeeBillSingleSubreport.h"

#include "printing/layouts/LayoutVariants.h"

namespace vesk {

namespace {

struct SubreportVariant
{
    const char* name;
    const char* title;
    // Used twice, as the document's WORDS value and as the section whose handler writes the words,
    // so that both name the same section.
    const char* wordsSection;
};

const SubreportVariant subreportVariants[] = {
    {"BillReport4", "INVOICE", "Section21"},
    {"BillReport5", "BILL OF SURVEY FEES", "Section14"},
};

} // namespace

FeeBillSingleSubreport::FeeBillSingleSubreport(const QString& layoutName)
    : BillLayout(readLayoutDocument(QStringLiteral("FeeBillSingleSubreport.vlay"),
                                    {{QStringLiteral("NAME"), layoutName},
                                     {QStringLiteral("TITLE"), QString::fromLatin1(findVariant(subreportVariants, layoutName).title)},
                                     {QStringLiteral("WORDS"), QString::fromLatin1(findVariant(subreportVariants, layoutName).wordsSection)}}))
{
    addHeadingPair(QStringLiteral("Section4"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                   QStringLiteral("HeadingAlone"));
    // For BillReport4 the handler goes to Subreport1_Section21, for BillReport5 to
    // Subreport1_Section14.
    addAmountInWords(QString::fromLatin1(findVariant(subreportVariants, layoutName).wordsSection), QStringLiteral("Subreport1"),
                     QStringLiteral("GrandTotal"), QStringLiteral("AmountWords"));
}

QStringList FeeBillSingleSubreport::layoutNames()
{
    return variantNames(subreportVariants);
}

} // namespace vesk
