#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vesk::report {

struct FormulaNode;

enum class SummaryOperation { Sum, Count, Maximum, Minimum, Average };
enum class SummaryScope { Report, Group, Page };

// A summary call of the formula language: Op(value[, scope]), Op one of Sum, Count, Maximum,
// Minimum, Average, or the running form RunningOp that accumulates record by record up to
// the one being formatted. The scope is the whole report, {Table.Field} for the current
// group of that field, or 'page' for the page.
struct SummaryCall
{
    SummaryOperation operation = SummaryOperation::Sum;
    bool running = false;
    SummaryScope scope = SummaryScope::Report;
    QString groupField;                // Table.Field, for a group
    const FormulaNode* value = nullptr; // what is summed per record
};

// Whether a function name is one of the summaries.
bool isSummaryFunction(const QString& name);
// The summary a call node stands for; raises 5 for one whose arguments do not fit.
// nullopt when the node is no summary call.
std::optional<SummaryCall> summaryCall(const FormulaNode& node);

// Collects the values of one summary: Null values are passed over by every operation
// (Count counts the values that are not Null). Sum and Count of nothing are 0; Average,
// Maximum and Minimum of nothing are Null. Maximum and Minimum compare numbers by value,
// dates by date and texts as texts; Sum and Average of a text that is no number raise 13.
class SummaryAccumulator
{
public:
    explicit SummaryAccumulator(SummaryOperation operation = SummaryOperation::Sum);

    void add(const QVariant& value);
    QVariant result() const;

private:
    SummaryOperation m_operation;
    qlonglong m_count = 0;
    double m_sum = 0;
    QVariant m_extreme;
};

} // namespace vesk::report
