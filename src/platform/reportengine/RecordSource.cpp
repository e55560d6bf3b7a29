/*
 * Turns a layout document into one SELECT and its rows into a RecordStore. referencedFields
 * gathers the field names, fieldSql checks each against the layout and the database, query joins
 * the pieces into text and values, and fetch runs that text and passes the cells through readCell.
 * The order of referencedFields ties it together: position i is the same field in the select list,
 * in the column kinds and in the store. A field name that does not resolve raises a VeskError
 * before the query runs.
 */
#include "platform/reportengine/RecordSource.h"

#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/FastQuery.h"
#include "platform/reportengine/FieldSource.h"
#include "platform/reportengine/Formula.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportErrors.h"

#include <QSet>
#include <QSqlRecord>
#include <optional>
#include <sqlite3.h>

namespace vesk::report {

namespace {

QString quoted(const QString& name)
{
    // An inner quote is doubled, as SQL asks: a"b becomes "a""b". The copy is needed because
    // replace changes its string in place.
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// Walks the formula and every formula it refers to with a list of its own rather than by
// recursion: a layout may chain any number of formulas.
void collectFormulaFields(const FormulaNode& start, const ReportDocument& doc, QStringList& fields, QSet<QString>& seen)
{
    std::vector<FormulaTree> referred; // keeps the trees of referred formulas while they are walked
    std::vector<const FormulaNode*> pending{&start};
    while (!pending.empty()) {
        const FormulaNode& node = *pending.back();
        pending.pop_back();
        if (node.kind == FormulaNode::Kind::Field)
            fields << node.name;
        // Marked as seen before it is parsed, so formulas that refer to each other or to
        // themselves end the walk instead of looping; in lower case, so that "Total" and "total"
        // are one formula.
        if (node.kind == FormulaNode::Kind::FormulaRef && !seen.contains(node.name.toLower())) {
            seen.insert(node.name.toLower());
            // pending gets a bare pointer, so the tree has to move into referred, or it would be
            // gone at the end of this block.
            if (FormulaTree tree = parseFormula(doc.formulaText(node.name).value_or(QString()))) {
                pending.push_back(tree.get());
                referred.push_back(std::move(tree));
            }
        }
        // The last one pushed is popped first, so pushing the children backwards visits them from
        // left to right.
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back(child->get());
    }
}

// Every "Table.Field" the document's records must carry.
QStringList referencedFields(const ReportDocument& doc)
{
    QStringList fields;
    // Shared by all the walks below, so a formula reached by reference is followed once for the
    // whole document.
    QSet<QString> seen;
    for (const auto& section : doc.sections()) {
        if (!section->groupField().isEmpty())
            fields << section->groupField();
        for (const auto& object : section->objects()) {
            if (object->kind() != ObjectKind::Field)
                continue;
            if (isTableFieldSource(object->source()))
                fields << object->source();
            else if (isFormulaSource(object->source())) {
                if (const FormulaTree tree = parseFormula(object->source().mid(1)))
                    collectFormulaFields(*tree, doc, fields, seen);
            } else if (object->source().startsWith(u'@')) {
                // A source such as "@Total" only names a formula; a reference node made up here
                // lets the same walk look it up and follow it.
                FormulaNode ref;
                ref.kind = FormulaNode::Kind::FormulaRef;
                ref.name = object->source().mid(1);
                collectFormulaFields(ref, doc, fields, seen);
            }
        }
    }
    // Formulas that no object shows count too; the fields they repeat are dropped below.
    for (auto it = doc.formulas().begin(); it != doc.formulas().end(); ++it)
        if (const FormulaTree tree = parseFormula(it.value()))
            collectFormulaFields(*tree, doc, fields, seen);
    fields << doc.sortFields();
    if (!doc.linkField().isEmpty())
        fields << doc.linkField();
    for (const auto& sub : doc.subreports())
        if (!sub->linkParentField().isEmpty())
            fields << sub->linkParentField();
    // The first spelling and position win: "Loan.Office" followed by "loan.office" leaves one
    // column, named "Loan.Office".
    QStringList unique;
    QSet<QString> lower;
    for (const QString& f : fields)
        if (!lower.contains(f.toLower())) {
            lower.insert(f.toLower());
            unique << f;
        }
    return unique;
}

// A date as stored, "yyyy-MM-dd" and anything after it, read straight from its digits.
std::optional<QDate> storedIsoDate(QByteArrayView text)
{
    // The length is tested first, so the fixed positions read below all exist. A text of another
    // shape gives nullopt, and readCell then falls back to the general conversion.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int k = starts[p]; k < starts[p] + lengths[p]; ++k) {
            if (text[k] < '0' || text[k] > '9')
                return std::nullopt;
            // "2024-03-05 10:00" builds 2, 20, 202, 2024 for the year, then 3 and 5; the time is
            // not read.
            parts[p] = parts[p] * 10 + (text[k] - '0');
        }
    const QDate date(parts[0], parts[1], parts[2]);
    // Digits alone are not enough: "2023-02-30" gets this far and is refused here.
    if (parts[0] < 1 || !date.isValid())
        return std::nullopt;
    return date;
}

// One cell of the query's row into the store, as its column's kind reads it.
void readCell(const FastQuery& query, int column, ColumnKind kind, RecordStore& rows)
{
    // Each path adds exactly one cell, which the store needs to keep its rows and columns aligned.
    // SQLite lets a value differ in type from its column, so the value's own storage class is
    // asked first. A break leads to the conversion below the switch, reached only for date and
    // yes/no columns.
    switch (query.storageClass(column)) {
    case SQLITE_NULL:
        rows.addNull();
        return;
    case SQLITE_INTEGER:
        if (kind == ColumnKind::Date || kind == ColumnKind::Boolean)
            break;
        rows.addWhole(query.whole(column));
        return;
    case SQLITE_FLOAT:
        if (kind == ColumnKind::Date || kind == ColumnKind::Boolean)
            break;
        rows.addReal(query.real(column));
        return;
    case SQLITE_BLOB:
        if (kind == ColumnKind::Date || kind == ColumnKind::Boolean)
            break;
        rows.addBlob(query.bytes(column));
        return;
    default:
        if (kind == ColumnKind::Date) {
            if (const std::optional<QDate> date = storedIsoDate(query.bytes(column))) {
                rows.addDate(*date);
                return;
            }
            break;
        }
        if (kind == ColumnKind::Boolean)
            break;
        rows.addText(query.bytes(column));
        return;
    }
    // Here come dates and booleans not taken straight from their bytes, e.g. a date column that
    // holds a number, or a text that storedIsoDate refused.
    const QVariant v = query.value(column);
    if (kind == ColumnKind::Date)
        rows.addDate(dateFromStored(v));
    else
        rows.addBool(boolFromStored(v));
}

} // namespace

RecordSource::RecordSource(const ReportDocument& document, Connection& connection)
    : m_document(document)
    , m_connection(connection)
{
}

QString RecordSource::canonicalTable(const QString& table) const
{
    // Gives back the layout's own spelling. A table the layout does not list raises an error, so
    // fieldSql cannot name one.
    for (const ReportTable& t : m_document.tables())
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            return t.name;
    throw VeskError(ReportErrNo::InvalidArgument,
                    QStringLiteral("The layout %1 does not read the table %2").arg(m_document.name(), table));
}

QString RecordSource::fieldSql(const QString& tableDotField) const
{
    // Exactly one dot is allowed: "Office" and "a.b.c" both raise. SQL cannot bind a name as a
    // value, so each part is looked up here and goes into the text quoted.
    const QStringList parts = tableDotField.split(u'.');
    if (parts.size() != 2)
        throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("\"%1\" is not Table.Field").arg(tableDotField));
    const QString table = canonicalTable(parts[0].trimmed());
    const TableInfo& info = m_connection.tableInfo(table);
    const int index = info.indexOf(parts[1].trimmed());
    if (index < 0)
        throw VeskError(ReportErrNo::InvalidArgument,
                        QStringLiteral("The table %1 has no field %2").arg(table, parts[1].trimmed()));
    return quoted(info.name()) + u'.' + quoted(info.column(index).name);
}

SqlCondition RecordSource::query(const SqlCondition& extra) const
{
    SqlCondition q;
    // Without tables the text stays empty, which fetch takes as a layout that prints once.
    if (m_document.tables().empty())
        return q;
    QStringList columns;
    for (const QString& field : referencedFields(m_document))
        columns << fieldSql(field) + QStringLiteral(" AS ") + quoted(field.toLower());
    // A layout may read tables without using a field; SELECT 1 still gives a result row for each
    // record, so their number is kept.
    if (columns.isEmpty())
        columns << QStringLiteral("1");
    QString from = quoted(canonicalTable(m_document.tables().front().name));
    // An outer join keeps the rows that have no match in the joined table and gives Null for its
    // fields; an inner join drops them.
    for (const ReportJoin& join : m_document.joins())
        from += (join.outer ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" INNER JOIN ")) + quoted(canonicalTable(join.table))
                + QStringLiteral(" ON ") + fieldSql(join.leftField) + QStringLiteral(" = ") + fieldSql(join.rightField);
    q.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from;
    const SqlCondition selection = selectionToSql(m_document.recordSelectionFormula(),
                                                  [this](const QString& f) { return fieldSql(f); });
    // The values are appended along with the text of their condition, so both run in the same
    // order: the selection first, then the extra condition.
    QStringList where;
    if (!selection.sql.isEmpty()) {
        where << selection.sql;
        q.params << selection.params;
    }
    if (!extra.sql.isEmpty()) {
        where << extra.sql;
        q.params << extra.params;
    }
    if (!where.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Group fields sort first, in section order, so that the rows of one group arrive side by
    // side; the sort fields only order the rows inside the groups.
    QStringList order;
    for (const auto& section : m_document.sections())
        if (section->kind() == SectionKind::GroupHeader)
            order << fieldSql(section->groupField());
    for (const QString& field : m_document.sortFields())
        order << fieldSql(field);
    if (!order.isEmpty())
        q.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return q;
}

RecordStore RecordSource::fetch(const SqlCondition& extra) const
{
    // Building the query also checks the field names, so the lookups for the column kinds below
    // find each of them and indexOf gives no -1.
    const SqlCondition q = query(extra);
    if (q.sql.isEmpty()) {
        RecordStore once; // a layout without tables prints once
        once.endRow();
        return once;
    }
    // The kind of each column decides how its values read (dates, yes/no).
    const QStringList fields = referencedFields(m_document);
    std::vector<ColumnKind> kinds;
    for (const QString& field : fields) {
        const QStringList parts = field.split(u'.');
        const TableInfo& info = m_connection.tableInfo(canonicalTable(parts[0].trimmed()));
        kinds.push_back(info.column(info.indexOf(parts[1].trimmed())).kind);
    }
    RecordStore rows(fields);
    FastQuery query(m_connection, q.sql, q.params);
    while (query.next()) {
        // With no fields this loop reads nothing, and endRow alone counts a row without cells.
        for (int i = 0; i < int(fields.size()); ++i)
            readCell(query, i, kinds[size_t(i)], rows);
        rows.endRow();
    }
    rows.squeeze();
    return rows;
}

} // namespace vesk::report
