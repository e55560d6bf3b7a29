/*
 * Walks the parsed formula tree and builds a parameterised SQL condition from it. selectionToSql
 * hands the tree to a SqlWriter, whose write recurses directly and through binary, gathering
 * literal values in m_params instead of putting them into the text. Operands are written left to
 * right, so the nth ? belongs to the nth value. A node with no SQL form ends the walk with an
 * error that quotes the whole formula.
 */
#include "platform/reportengine/SelectionSql.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/Formula.h"
#include "platform/reportengine/FormulaArgument.h"
#include "platform/reportengine/ReportErrors.h"

#include <QDate>

namespace vesk::report {

namespace {

// Serves one formula: m_params grows through the walk and is never reset, and the formula and
// resolver are held by reference, so both must outlive the writer.
class SqlWriter
{
public:
    SqlWriter(const QString& formula, const FieldResolver& resolve)
        : m_formula(formula)
        , m_resolve(resolve)
    {
    }

    QString write(const FormulaNode& n)
    {
        switch (n.kind) {
        case FormulaNode::Kind::Literal:
            // A Boolean is bound as the number 1 or 0; other literals keep their type.
            m_params << (n.value.typeId() == QMetaType::Bool ? QVariant(n.value.toBool() ? 1 : 0) : n.value);
            return QStringLiteral("?");
        case FormulaNode::Kind::Field:
            return m_resolve(n.name);
        case FormulaNode::Kind::Call:
            if (n.name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0) {
                m_params << dateValue(n);
                return QStringLiteral("?");
            }
            fail(QStringLiteral("the function %1 cannot select records").arg(n.name));
        case FormulaNode::Kind::Unary:
            if (n.name == QLatin1String("not"))
                return QStringLiteral("NOT (") + write(*n.children[0]) + u')';
            return QStringLiteral("-(") + write(*n.children[0]) + u')';
        case FormulaNode::Kind::Binary:
            return binary(n);
        case FormulaNode::Kind::FormulaRef:
            fail(QStringLiteral("the formula {@%1} cannot select records").arg(n.name));
        case FormulaNode::Kind::If:
            break;
        }
        fail(QStringLiteral("if-then-else cannot select records"));
    }

    QVariantList params() const { return m_params; }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        throw VeskError(ReportErrNo::InvalidArgument,
                        QStringLiteral("Error in record selection formula: %1: %2").arg(what, m_formula));
    }

    static bool isDateCall(const FormulaNode& n)
    {
        return n.kind == FormulaNode::Kind::Call && n.name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0;
    }

    // The date is worked out here, before the query runs, so a field or a calculation as an
    // argument is refused. The result is ISO text, whose text order is also date order:
    // Date(2014,07,01) binds 2014-07-01.
    QVariant dateValue(const FormulaNode& n) const
    {
        if (n.children.size() != 3)
            fail(QStringLiteral("Date takes year, month and day"));
        double parts[3];
        for (int i = 0; i < 3; ++i) {
            const FormulaNode& arg = *n.children[size_t(i)];
            if (arg.kind != FormulaNode::Kind::Literal || arg.value.typeId() != QMetaType::LongLong)
                fail(QStringLiteral("Date takes whole numbers"));
            parts[i] = double(arg.value.toLongLong());
        }
        DateParts d;
        try {
            d = dateParts(parts[0], parts[1], parts[2]);
        } catch (const VeskError& e) {
            fail(e.description());
        }
        const QDate date(d.year, d.month, d.day);
        if (!date.isValid())
            fail(QStringLiteral("no such date"));
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    }

    QString binary(const FormulaNode& n)
    {
        const FormulaNode& l = *n.children[0];
        const FormulaNode& r = *n.children[1];
        if (n.name == QLatin1String("and") || n.name == QLatin1String("or")) {
            // Two statements fix the order: within one expression C++ could evaluate the right
            // operand first, putting its values ahead of the left one's in m_params.
            const QString left = write(l);
            const QString right = write(r);
            // The parentheses keep the tree's grouping whatever the SQL precedence: a = 1 or b = 2
            // becomes ((a = ?) OR (b = ?)), with 1 and 2 bound.
            return u'(' + left + u' ' + n.name.toUpper() + u' ' + right + u')';
        }
        if (n.name == QLatin1String("&"))
            fail(QStringLiteral("\"&\" cannot select records"));
        const bool comparison = QStringList{"=", "<>", "<", ">", "<=", ">="}.contains(n.name);
        // A field compared with a date compares its calendar date.
        const bool dates = comparison && (isDateCall(l) || isDateCall(r));
        QString left = write(l);
        QString right = write(r);
        if (dates) {
            // Only a side that is itself a field is wrapped; a field inside a larger expression is
            // left as it is.
            if (l.kind == FormulaNode::Kind::Field)
                left = QStringLiteral("date(") + left + u')';
            if (r.kind == FormulaNode::Kind::Field)
                right = QStringLiteral("date(") + right + u')';
        }
        return u'(' + left + u' ' + n.name + u' ' + right + u')';
    }

    const QString& m_formula;
    const FieldResolver& m_resolve;
    QVariantList m_params;
};

} // namespace

SqlCondition selectionToSql(const QString& formula, const FieldResolver& resolveField)
{
    const FormulaTree tree = parseFormula(formula);
    // No tree means nothing to select by, so the condition stays empty and restricts no rows.
    if (!tree)
        return {};
    SqlWriter writer(formula, resolveField);
    SqlCondition condition;
    condition.sql = writer.write(*tree);
    condition.params = writer.params();
    return condition;
}

} // namespace vesk::report
