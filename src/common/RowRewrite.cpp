#include "common/RowRewrite.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/StoredValue.h"
#include "platform/db/TableInfo.h"

#include <QStringList>

namespace vesk {

namespace {

QString quotedName(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString fieldList(const FieldValues& values)
{
    QStringList names;
    for (const auto& value : values)
        names << quotedName(value.first);
    return names.join(QStringLiteral(", "));
}

bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values)
{
    QVariantList held;
    {
        FastQuery row(DbCon(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(fieldList(values), table, keyField),
                      {key});
        if (!row.next())
            throw VeskError(ErrNo::NoCurrentRecord,
                            QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                           "Requested operation requires a current record."));
        for (int i = 0; i < values.size(); ++i)
            held << row.value(i);
    }
    return rewriteChanged(table, keyField, key, values, held);
}

bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values,
                    const QVariantList& held)
{
    Connection& db = DbCon();
    const TableInfo& info = db.tableInfo(table);
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < values.size(); ++i) {
        const auto& [field, value] = values.at(i);
        const int column = info.indexOf(field);
        if (column < 0)
            throw VeskError(ErrNo::FieldNotFound, QStringLiteral("Item not found in this collection: %1.").arg(field));
        const QVariant stored = info.toStorage(column, value);
        if (StoredValue::unchangedBy(info, column, held.value(i), stored))
            continue;
        sets << quotedName(info.column(column).name) + QStringLiteral(" = ?");
        params << stored;
    }
    if (sets.isEmpty())
        return false;
    params << key;
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), keyField), params);
    return true;
}

} // namespace vesk
