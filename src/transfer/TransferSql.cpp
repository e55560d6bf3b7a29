#include "transfer/TransferSql.h"

#include "platform/db/TableInfo.h"
#include "transfer/TransferFile.h"

namespace vesk::TransferSql {

QString quoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString inFile(const QString& table)
{
    return quoted(QLatin1String(TransferFile::SchemaName)) + QLatin1Char('.') + quoted(table);
}

QString inMain(const QString& table)
{
    return QStringLiteral("\"main\".") + quoted(table);
}

QString columnList(const QStringList& columns)
{
    QStringList q;
    q.reserve(columns.size());
    for (const QString& c : columns)
        q << quoted(c);
    return q.join(QStringLiteral(", "));
}

QString createInFile(const QString& name, const TableInfo& table)
{
    QStringList columns;
    for (int i = 0; i < table.columnCount(); ++i) {
        const ColumnInfo& c = table.column(i);
        QString type = c.declaredType;
        type.remove(QLatin1Char('"'));
        columns << (quoted(c.name) + (type.isEmpty() ? QString() : QLatin1Char(' ') + type));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(inFile(name), columns.join(QStringLiteral(", ")));
}

} // namespace vesk::TransferSql
