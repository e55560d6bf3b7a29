/*
 * Keeps the heading, width, data type, number format, visibility and tool tip of the grid's
 * columns in one table, indexed by the AssessmentCol enumerators. The table is built at the first
 * call and shared from then on, so the references handed out stay valid. A column inserted into
 * the enum must be inserted at the same place here, or the later columns take each other's layout.
 */
#include "assessment/AssessmentColumns.h"

#include <array>

namespace vesk {

namespace {

using T = GridDataType;

const std::array<AssessmentColumn, AssessmentCol::Count>& columns()
{
    // Shared by the Number columns, Estimate and the five assessed classes. Tax1 and Tax2 are read
    // as amounts too, but are Text columns without a format.
    static const QString amount = QStringLiteral("##.##");
    // The array has Count entries, 27 at present. One initialiser too many does not compile, but
    // one too few does, and leaves the last column with no heading and a width of 0. The metal
    // heading is only a starting text: the controller replaces it with one made from the report's
    // rate.
    static const std::array<AssessmentColumn, AssessmentCol::Count> list{{
        {QStringLiteral("Under"), 1365, T::Text, {}, false, QStringLiteral("roup ")},
        {QStringLiteral("Sr.No"), 525, T::Text, {}, false, QStringLiteral("Serial No. ")},
        {QStringLiteral("Particular"), 2625, T::Text, {}, false, QStringLiteral("Part or Labour Description")},
        {QStringLiteral("Remark/Damages"), 1700, T::Text, {}, false, QStringLiteral("Remark Or Damages")},
        {QStringLiteral("Qty"), 435, T::Text, {}, false, QStringLiteral("Enter here Estimated quantity")},
        {QStringLiteral("Estimate"), 1560, T::Number, amount, false, QStringLiteral("Enter Estimated INR")},
        {QStringLiteral("Qty Ass."), 690, T::Text, {}, false, QStringLiteral("Enter here Assessed Quantity")},
        {QStringLiteral("Glass0%"), 900, T::Number, amount, false, QStringLiteral("Enter here  Assessed glass part INR")},
        {QStringLiteral("Metal 0%"), 1080, T::Number, amount, false, QStringLiteral("Enter here Assessed metal part INR")},
        {QStringLiteral("Rubber 50%"), 1185, T::Number, amount, false, QStringLiteral("Enter here Assessed Rubber part INR")},
        {QStringLiteral("Fiber 30%"), 975, T::Number, amount, false, QStringLiteral("Enter here Assessed Fiber part INR")},
        {QStringLiteral("Labour"), 960, T::Number, amount, false, QStringLiteral("Enter here Assessed Labour INR")},
        {QStringLiteral("End 23"), 690, T::Boolean, {}, false, QStringLiteral("Click for endorsment 23 for part ")},
        {QStringLiteral("Del"), 570, T::Boolean, {}, false, QStringLiteral("Click For Not allowed part")},
        {QStringLiteral("KO"), 435, T::Boolean, {}, false, QStringLiteral("Click For Kept Open Item")},
        {QStringLiteral("Tax1"), 780, T::Text, {}, true, QStringLiteral("VAT")},
        {QStringLiteral("Tax2"), 675, T::Text, {}, true, QStringLiteral("Enter CST for Parts")},
        {QStringLiteral("Description"), 960, T::Text, {}, true, QStringLiteral("Description")},
        {QStringLiteral("Groupcode"), 960, T::Text, {}, true, {}},
        {QStringLiteral("Subgroupcode"), 960, T::Text, {}, true, {}},
        {QStringLiteral("Isblank"), 960, T::Boolean, {}, true, {}},
        {QStringLiteral("Is Save"), 960, T::Boolean, {}, true, {}},
        {QStringLiteral("Typeofpart"), 1290, T::Text, {}, true, {}},
        {QStringLiteral("Autotrn"), 960, T::Text, {}, true, {}},
        {QStringLiteral("TaxType"), 960, T::Text, {}, true, QStringLiteral("Select Tax ")},
        {QStringLiteral("Tax Description"), 960, T::Text, {}, true, {}},
        {QStringLiteral("Is chang"), 960, T::Boolean, {}, true, {}},
    }};
    return list;
}

} // namespace

const AssessmentColumn& assessmentColumn(int col)
{
    // A negative column becomes a very large index, so at() throws std::out_of_range for it just
    // as for Count and above.
    return columns().at(std::size_t(col));
}

} // namespace vesk
