/*
 * Updates stored rows by comparing new values with what each row holds and writing only the
 * columns that differ. The constructor turns field names into column indexes, and the other
 * methods rely on values arriving in that same order. For many rows, heldKeys sorts out the
 * unchanged ones cheaply and rewrite handles the rest. Within rewrite, heldAlready settles the
 * easy cases and the costlier conversion to the stored form decides the others.
 */
#include "common/RowRewrite.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/StoredValue.h"
#include "platform/db/TableInfo.h"

#include <sqlite3.h>

#include <QAnyStringView>

#include <cmath>
#include <limits>

namespace vesk {

namespace {

// A double quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A cell as the row holds it: a whole number, a real or a text, else none of them (Null, a blob).
struct HeldCell
{
    enum Kind { Other, Whole, Real, Text } kind = Other;
    qlonglong whole = 0;
    double real = 0;
    // A view, not a copy: it is valid only while the variant or the query row it was taken from
    // lives, so a HeldCell must not outlast either.
    QAnyStringView text;

    static HeldCell of(const QVariant& held)
    {
        if (held.isNull())
            return {};
        switch (held.typeId()) {
        case QMetaType::LongLong:
            return {Whole, held.toLongLong(), 0, {}};
        case QMetaType::Double:
            return {Real, 0, held.toDouble(), {}};
        case QMetaType::QString:
            return {Text, 0, 0, QAnyStringView(*static_cast<const QString*>(held.constData()))};
        default:
            return {};
        }
    }
    // Reads the current row of the query straight from its storage class, without building a
    // QVariant.
    static HeldCell of(const FastQuery& q, int column)
    {
        switch (q.storageClass(column)) {
        case SQLITE_INTEGER:
            return {Whole, q.whole(column), 0, {}};
        case SQLITE_FLOAT:
            return {Real, 0, q.real(column), {}};
        case SQLITE_TEXT:
            // The bytes are viewed as UTF-8 and compared with the UTF-16 value directly, which
            // saves converting each held text.
            return {Text, 0, 0, QUtf8StringView(q.bytes(column))};
        default:
            return {};
        }
    }
};

// Whether the value is the one the row holds, of the same type, such that storing it would
// neither change the row nor be refused: the quick answer before converting the value.
bool heldAlready(const ColumnInfo& column, const HeldCell& held, const QVariant& value)
{
    // False means only "not settled here". A Null or a blob goes on to the full conversion, even
    // when both sides are Null.
    if (held.kind == HeldCell::Other || value.isNull())
        return false;
    const int type = value.typeId();
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo: {
        if (held.kind != HeldCell::Text || type != QMetaType::QString)
            return false;
        const QString& text = *static_cast<const QString*>(value.constData());
        // A text over the column's limit is not settled even if the row already holds it, so that
        // the conversion still judges it. With a limit of 5, a held text of 6 characters gives
        // false; a limit of 0 or below is not checked.
        return (column.maxLength <= 0 || text.size() <= column.maxLength) && QAnyStringView::equal(text, held.text);
    }
    case ColumnKind::Double:
    case ColumnKind::Single: {
        if (held.kind != HeldCell::Real || type != QMetaType::Double)
            return false;
        const double d = value.toDouble();
        // A Single column accepts only a double that survives the trip through float: 0.5 does,
        // 0.1 does not and goes on to the conversion. Infinities and NaN are left to the
        // conversion too.
        return std::isfinite(d) && (column.kind == ColumnKind::Double || double(float(d)) == d) && d == held.real;
    }
    // A whole number or a Yes/No is held as a 64-bit whole number, whatever type it is given as.
    case ColumnKind::Integer: {
        if (held.kind != HeldCell::Whole)
            return false;
        // A bool counts as 0 or 1 here, so true matches a held 1.
        if (type == QMetaType::Int || type == QMetaType::Bool)
            return (type == QMetaType::Int ? qlonglong(value.toInt()) : qlonglong(value.toBool())) == held.whole;
        if (type != QMetaType::LongLong)
            return false;
        const qlonglong n = value.toLongLong();
        // Outside the 32-bit range only a rowid alias is settled here: 3000000000 already held
        // matches in such a key column, while in another whole-number column it goes on to the
        // conversion.
        return (column.rowidAlias || (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())) &&
               n == held.whole;
    }
    case ColumnKind::Boolean:
        return held.kind == HeldCell::Whole && type == QMetaType::Bool && qlonglong(value.toBool()) == held.whole;
    default:
        // Column kinds without a rule above take the full conversion.
        return false;
    }
}

} // namespace

// The names keep the order of the values, so a row read with this list can be passed to
// rewriteChanged as `held`.
QString fieldList(const FieldValues& values)
{
    QStringList names;
    for (const auto& value : values)
        names << quotedName(value.first);
    return names.join(QStringLiteral(", "));
}

// An unknown field is kept as -1 rather than refused here; rewrite throws for it when it reaches
// that field.
RowRewrite::RowRewrite(const QString& table, const QString& keyField, const FieldValues& fields)
    : m_table(table), m_keyField(keyField)
{
    const TableInfo& info = DbCon().tableInfo(table);
    m_fields.reserve(fields.size());
    m_columns.reserve(fields.size());
    for (const auto& field : fields) {
        m_fields << field.first;
        m_columns << info.indexOf(field.first);
    }
}

QString RowRewrite::fieldList() const
{
    QStringList names;
    for (const QString& field : m_fields)
        names << quotedName(field);
    return names.join(QStringLiteral(", "));
}

// The key is selected first, so field i of the list stands in result column i + 1. heldRows and
// heldKeys both count on this shift.
QString RowRewrite::heldQuery(const QString& whereField) const
{
    return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
        .arg(quotedName(m_keyField), fieldList(), quotedName(m_table), quotedName(whereField));
}

QHash<qint64, QVariantList> RowRewrite::heldRows(const QString& whereField, const QVariant& value) const
{
    QHash<qint64, QVariantList> held;
    FastQuery q(DbCon(), heldQuery(whereField), {value});
    while (q.next()) {
        QVariantList values;
        values.reserve(q.fieldCount() - 1);
        // Starts at 1 to leave out the key, so that entry 0 of the list belongs to the first
        // field.
        for (int c = 1; c < q.fieldCount(); ++c)
            values << q.value(c);
        held.insert(q.value(0).toLongLong(), values);
    }
    return held;
}

// One query covers the whole group of rows. A key found in the table but not in `rows` is reported
// as present only, and a key of `rows` that the query does not return appears in neither set.
RowRewrite::HeldKeys RowRewrite::heldKeys(const QString& whereField, const QVariant& value,
                                          const QHash<qint64, const FieldValues*>& rows) const
{
    HeldKeys keys;
    const TableInfo& info = DbCon().tableInfo(m_table);
    FastQuery q(DbCon(), heldQuery(whereField), {value});
    while (q.next()) {
        const qint64 key = q.value(0).toLongLong();
        keys.present.insert(key);
        const auto row = rows.constFind(key);
        if (row == rows.cend())
            continue;
        const FieldValues& values = **row;
        Q_ASSERT(values.size() == m_columns.size());
        bool same = true;
        // The comparison stops at the first field that is not settled. A field the table lacks
        // also counts as a difference, so the row is left to rewrite, which raises the error.
        for (int i = 0; same && i < values.size(); ++i)
            same = m_columns.at(i) >= 0 && heldAlready(info.column(m_columns.at(i)), HeldCell::of(q, i + 1), values.at(i).second);
        if (same)
            keys.unchanged.insert(key);
    }
    return keys;
}

// Reads the row's present values itself and hands them to the overload that compares and writes.
// The inner block ends the query before the UPDATE runs.
bool RowRewrite::rewrite(qint64 key, const FieldValues& values) const
{
    QVariantList held;
    {
        FastQuery row(DbCon(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(fieldList(), m_table, m_keyField),
                      {key});
        if (!row.next())
            throw VeskError(ErrNo::NoCurrentRecord,
                            QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                           "Requested operation requires a current record."));
        held.reserve(values.size());
        for (int i = 0; i < values.size(); ++i)
            held << row.value(i);
    }
    return rewrite(key, values, held);
}

// Collects the changed columns first and runs the UPDATE only after the loop, so an error on a
// later field leaves the earlier ones unwritten too. A `held` list shorter than `values` yields
// invalid variants, which count as Null.
bool RowRewrite::rewrite(qint64 key, const FieldValues& values, const QVariantList& held) const
{
    Q_ASSERT(values.size() == m_columns.size());
    Connection& db = DbCon();
    const TableInfo& info = db.tableInfo(m_table);
    QString sets;
    QVariantList params;
    for (int i = 0; i < values.size(); ++i) {
        const int column = m_columns.at(i);
        if (column < 0)
            throw VeskError(ErrNo::FieldNotFound,
                            QStringLiteral("Item not found in this collection: %1.").arg(values.at(i).first));
        if (heldAlready(info.column(column), HeldCell::of(held.value(i)), values.at(i).second))
            continue;
        // The conversion throws for a value the column refuses. What it returns is compared once
        // more, because a value given in another type can still read back as the row holds it.
        const QVariant stored = info.toStorage(column, values.at(i).second);
        if (StoredValue::unchangedBy(info, column, held.value(i), stored))
            continue;
        if (!sets.isEmpty())
            sets += QStringLiteral(", ");
        sets += quotedName(info.column(column).name) + QStringLiteral(" = ?");
        params << stored;
    }
    if (sets.isEmpty())
        return false;
    // The key goes last because its placeholder follows those of the SET list: two changed fields
    // bind first value, second value, key.
    params << key;
    // All three texts go in through one arg call, so a %1 inside a field name would not be taken
    // for a placeholder.
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(m_table, sets, m_keyField), params);
    return true;
}

// Builds a RowRewrite for this single row, so the columns are looked up at each call; for a run of
// rows one shared RowRewrite avoids that.
bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values)
{
    return RowRewrite(table, keyField, values).rewrite(key, values);
}

bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values,
                    const QVariantList& held)
{
    return RowRewrite(table, keyField, values).rewrite(key, values, held);
}

} // namespace vesk
