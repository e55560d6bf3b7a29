/*
 * Builds two bill checks from one layout document, which differ in name and title. The constructor
 * binds the fields of the particulars in Subreport2 and registers the handler that joins them into
 * two texts, next to the letterhead pair and the summary. The texts are composed when the section
 * formats, from the values the fields hold then.
 */
#include "printing/layouts/BillCheckShapeB.h"

#include "platform/reportengine/ReportObject.h"
#include "printing/behaviours/ComposedText.h"
#include "printing/layouts/LayoutVariants.h"

#include <QDate>

namespace vesk {

namespace {

struct ShapeBVariant
{
    const char* name;
    const char* title;
};

const ShapeBVariant shapeBVariants[] = {
    {"BillCheckFormat2", "FINAL BILL CHECK REPORT"},
    {"BillCheckFormat8", "BILL CHECK OF THE REPAIRER'S INVOICE"},
};

// Both the reference texts and the summary sections live in this subreport.
const QString sub2 = QStringLiteral("Subreport2");

// A date field's value; an empty one stops the texts where they are.
std::optional<QDate> dateOf(const report::ReportObject& field)
{
    // A Null or a value that is no date converts to an invalid QDate, so both come back as
    // nullopt.
    const QDate date = field.value().toDate();
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

// The members are references and must be bound here; object() can be used for it because the base
// class has already been built from the document.
BillCheckShapeB::BillCheckShapeB(const QString& layoutName)
    : BillLayout(readLayoutDocument(QStringLiteral("BillCheckShapeB.vlay"),
                                    {{QStringLiteral("NAME"), layoutName},
                                     {QStringLiteral("TITLE"), QString::fromLatin1(findVariant(shapeBVariants, layoutName).title)}}))
    , m_firstReference(object(sub2, QStringLiteral("PolicyNo")))
    , m_firstDate(object(sub2, QStringLiteral("PeriodFromdate")))
    , m_secondDate(object(sub2, QStringLiteral("Periodtodate")))
    , m_secondReference(object(sub2, QStringLiteral("Claimno")))
    , m_thirdDate(object(sub2, QStringLiteral("AccidentDate")))
    , m_referencePeriod(object(sub2, QStringLiteral("TextPolicyPeriod")))
    , m_referenceDate(object(sub2, QStringLiteral("TextClaimDate")))
{
    addHeadingPair(QStringLiteral("Section1"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                   QStringLiteral("HeadingAlone"));
    addFormat(QStringLiteral("Subreport2_Section1"), [this] { Subreport2_Section1_Format(); });
    // Listed in the order of the summary's parts; Section1 is left out because it carries the
    // reference texts.
    addBillCheckSummary(sub2, {QStringLiteral("Section3"), QStringLiteral("Section4"), QStringLiteral("Section5"),
                               QStringLiteral("Section6"), QStringLiteral("Section7"), QStringLiteral("Section8"),
                               QStringLiteral("Section9"), QStringLiteral("Section10")});
}

QStringList BillCheckShapeB::layoutNames()
{
    return variantNames(shapeBVariants);
}

// The order of the tests matters. Without both period dates neither text is touched; with them but
// without an accident date, TextPolicyPeriod is set and TextClaimDate keeps what it had.
void BillCheckShapeB::Subreport2_Section1_Format()
{
    const std::optional<QDate> first = dateOf(m_firstDate);
    const std::optional<QDate> second = dateOf(m_secondDate);
    if (!first || !second)
        return;
    // The dates go in as QDate, so composedText decides how they are written; the pieces are
    // reference, " / ", first date, " To ", second date.
    m_referencePeriod.setText(composedText({m_firstReference.value().toString(), QStringLiteral(" / "), *first,
                                            QStringLiteral(" To "), *second}));
    const std::optional<QDate> third = dateOf(m_thirdDate);
    if (!third)
        return;
    m_referenceDate.setText(composedText({m_secondReference.value().toString(), QStringLiteral(" / "), *third}));
}

} // namespace vesk
