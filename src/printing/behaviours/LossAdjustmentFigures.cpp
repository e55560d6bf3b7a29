/*
 * Fills the two sections of a loss adjustment, each from its own list of object and function pairs
 * built at construction. Formatting a section reads the stored adjustment by that section's own
 * Transactionno, computes the result and runs its list over both. The functions take entered
 * values such as salvage and excess from the inputs, and worked-out ones from the result. The two
 * sections share no figures, so neither depends on the other being formatted first.
 */
#include "printing/behaviours/LossAdjustmentFigures.h"

#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/FieldValues.h"
#include "totals/StoredLossAdjustment.h"

namespace vesk {

namespace {

// Both values go into one arg() call, so a percent sign inside either is not taken for a
// placeholder. The last % is printed: a percent text of 10 gives "Less: depreciation @ 10%".
QString deductionCaption(const QString& what, double percent)
{
    return QStringLiteral("Less: %1 @ %2%").arg(what, LossAdjustment::percentText(percent));
}

// The base named in the depreciation caption, 0 when there are no lines. The depreciation itself
// comes from LossAdjustment::compute().
double depreciableTotal(const LossAdjustmentInputs& in)
{
    double total = 0;
    for (const LossLineAmounts& line : in.lines)
        total += line.depreciable;
    return total;
}

} // namespace

LossAdjustmentFigures::LossAdjustmentFigures(const report::Report& layout, report::ReportSection& totalLoss)
    : m_totalLoss(totalLoss),
      m_repairTransactionno(layout.object(QStringLiteral("AdjTransactionno"))),
      m_totalLossTransactionno(layout.object(QStringLiteral("TlTransactionno")))
{
    // The list a pair is added to decides which section's formatting sets it.
    const auto add = [&](std::vector<Figure>& to, const char* name, Value value) {
        to.push_back({&layout.object(QString::fromLatin1(name)), std::move(value)});
    };
    using S = const StoredLossAdjustment&;
    using R = const LossAdjustmentResult&;
    add(m_repair, "AdjAssessed", [](S, R r) { return r.assessed; });
    add(m_repair, "AdjDepCaption", [](S s, R) {
        // The explicit QString fixes what the lambda returns; with Qt's string builder on, the sum
        // alone would be an expression type and not a string.
        return QString(deductionCaption(QStringLiteral("depreciation"), s.inputs.depreciation) + QStringLiteral(" on ") +
                       LossAdjustment::resultText(depreciableTotal(s.inputs)));
    });
    add(m_repair, "AdjDep", [](S, R r) { return r.depreciation; });
    add(m_repair, "AdjSalvage", [](S s, R) { return s.inputs.salvage; });
    add(m_repair, "AdjNetLoss", [](S, R r) { return r.netLoss; });
    add(m_repair, "AdjUICaption", [](S s, R) {
        return deductionCaption(QStringLiteral("under-insurance"), s.inputs.underInsurance);
    });
    add(m_repair, "AdjUI", [](S, R r) { return r.underInsurance; });
    add(m_repair, "AdjExcess", [](S s, R) { return s.inputs.excess; });
    add(m_repair, "AdjNetLiability", [](S, R r) { return r.netLiability; });

    add(m_totalLossFigures, "TlValue", [](S s, R) { return s.inputs.totalLossValue; });
    add(m_totalLossFigures, "TlDepCaption", [](S s, R) {
        return deductionCaption(QStringLiteral("depreciation"), s.inputs.totalLossDepreciation);
    });
    add(m_totalLossFigures, "TlDep", [](S, R r) { return r.totalLossDepreciation; });
    add(m_totalLossFigures, "TlSalvage", [](S s, R) { return s.inputs.totalLossSalvage; });
    add(m_totalLossFigures, "TlNet", [](S, R r) { return r.totalLossNet; });
    add(m_totalLossFigures, "TlUICaption", [](S s, R) {
        return deductionCaption(QStringLiteral("under-insurance"), s.inputs.totalLossUnderInsurance);
    });
    add(m_totalLossFigures, "TlUI", [](S, R r) { return r.totalLossUnderInsurance; });
    add(m_totalLossFigures, "TlExcess", [](S s, R) { return s.inputs.totalLossExcess; });
    add(m_totalLossFigures, "TlNetLiability", [](S, R r) { return r.totalLossNetLiability; });
}

// A Null or non-numeric Transactionno raises here, before any field is changed.
StoredLossAdjustment LossAdjustmentFigures::storedOf(const report::ReportObject& transactionno)
{
    return StoredLossAdjustment::read(qint32(amountValue(transactionno.value())));
}

// Computes once for the whole list, so the figures of a section come from one result.
void LossAdjustmentFigures::fill(const StoredLossAdjustment& stored, const std::vector<Figure>& figures)
{
    const LossAdjustmentResult result = LossAdjustment::compute(stored.inputs);
    for (const Figure& f : figures)
        f.object->setValue(f.value(stored, result));
}

void LossAdjustmentFigures::formatRepairBasis() const
{
    fill(storedOf(m_repairTransactionno), m_repair);
}

void LossAdjustmentFigures::formatTotalLossBasis() const
{
    const StoredLossAdjustment stored = storedOf(m_totalLossTransactionno);
    // Set in both directions on each call, so a section hidden for one report comes back for the
    // next.
    m_totalLoss.setSuppress(!stored.totalLoss);
    // When the section is hidden its fields keep their earlier values.
    if (stored.totalLoss)
        fill(stored, m_totalLossFigures);
}

} // namespace vesk
