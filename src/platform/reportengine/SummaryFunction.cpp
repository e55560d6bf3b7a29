/*
 * Recognises summary calls in a formula tree and folds the values of one summary into a result.
 * summaryCall turns a call node into a SummaryCall, using the same name lookup as
 * isSummaryFunction, and a SummaryAccumulator is built for one such operation. It takes values
 * through add and can give its result at any point between them, since reading changes nothing.
 */
#include "platform/reportengine/SummaryFunction.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/Formula.h"
#include "platform/reportengine/FormulaValues.h"
#include "platform/reportengine/ReportErrors.h"

#include <array>

namespace vesk::report {

namespace {

struct OperationName
{
    const char* name;
    SummaryOperation operation;
};

constexpr std::array<OperationName, 5> Operations{{{"Sum", SummaryOperation::Sum},
                                                   {"Count", SummaryOperation::Count},
                                                   {"Maximum", SummaryOperation::Maximum},
                                                   {"Minimum", SummaryOperation::Minimum},
                                                   {"Average", SummaryOperation::Average}}};

const QLatin1String RunningPrefix("Running");

std::optional<SummaryCall> namedCall(const QString& name)
{
    SummaryCall call;
    QStringView operation = name;
    // The prefix comes off first, so RunningSum is looked up as Sum with running set; the bare
    // word Running leaves an empty name, which matches nothing.
    if (operation.startsWith(RunningPrefix, Qt::CaseInsensitive)) {
        call.running = true;
        operation = operation.mid(RunningPrefix.size());
    }
    for (const OperationName& o : Operations)
        if (operation.compare(QLatin1String(o.name), Qt::CaseInsensitive) == 0) {
            call.operation = o.operation;
            return call;
        }
    return std::nullopt;
}

} // namespace

bool isSummaryFunction(const QString& name)
{
    return namedCall(name).has_value();
}

std::optional<SummaryCall> summaryCall(const FormulaNode& node)
{
    if (node.kind != FormulaNode::Kind::Call)
        return std::nullopt;
    // Calls to other functions leave here, before the argument checks, so they raise no error.
    std::optional<SummaryCall> call = namedCall(node.name);
    if (!call)
        return std::nullopt;
    const auto fail = [&](const QString& what) {
        throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("%1: %2").arg(node.name, what));
    };
    if (node.children.empty() || node.children.size() > 2)
        fail(QStringLiteral("takes a value and at most a scope ({Table.Field} of a group, or 'page')"));
    // Borrowed from the node, so the formula tree must outlive the returned call.
    call->value = node.children[0].get();
    if (node.children.size() == 2) {
        const FormulaNode& scope = *node.children[1];
        // The field is taken by name, not evaluated: Sum({T.A}, {T.B}) gets group scope with
        // groupField T.B. Whether the report has such a group is not checked here.
        if (scope.kind == FormulaNode::Kind::Field) {
            call->scope = SummaryScope::Group;
            call->groupField = scope.name;
        } else if (scope.kind == FormulaNode::Kind::Literal && scope.value.typeId() == QMetaType::QString
                   && scope.value.toString().compare(QLatin1String("page"), Qt::CaseInsensitive) == 0) {
            call->scope = SummaryScope::Page;
        } else {
            fail(QStringLiteral("the scope is {Table.Field} of a group, or 'page'"));
        }
    }
    return call;
}

SummaryAccumulator::SummaryAccumulator(SummaryOperation operation)
    : m_operation(operation)
{
}

void SummaryAccumulator::add(const QVariant& value)
{
    // Nulls leave before the count rises, so Average divides by the values present: 10, Null and
    // 20 give 30 / 2 = 15.
    if (value.isNull())
        return;
    ++m_count;
    switch (m_operation) {
    case SummaryOperation::Sum:
    case SummaryOperation::Average:
        m_sum += numberValue(value);
        break;
    case SummaryOperation::Maximum:
        // A null m_extreme means no value yet, which holds because nulls never get this far. The
        // strict comparison keeps the first of equal values.
        if (m_extreme.isNull() || compareValues(value, m_extreme) > 0)
            m_extreme = value;
        break;
    case SummaryOperation::Minimum:
        if (m_extreme.isNull() || compareValues(value, m_extreme) < 0)
            m_extreme = value;
        break;
    case SummaryOperation::Count:
        break;
    }
}

QVariant SummaryAccumulator::result() const
{
    switch (m_operation) {
    case SummaryOperation::Sum:
        return numberResult(m_sum);
    case SummaryOperation::Count:
        return m_count;
    case SummaryOperation::Average:
        // The count is still 0 when no value came or all were Null, and the test avoids dividing
        // by it.
        return m_count == 0 ? QVariant() : numberResult(m_sum / double(m_count));
    case SummaryOperation::Maximum:
    case SummaryOperation::Minimum:
        return m_extreme;
    }
    return {};
}

} // namespace vesk::report
