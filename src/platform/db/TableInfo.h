#pragma once

#include <QList>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

struct sqlite3_stmt;

namespace vesk {

// What a column stores, read from its declared type in the schema.
enum class ColumnKind { Text, Memo, Integer, Single, Double, Date, Boolean, Blob, Other };

// How SQLite converts a value stored into the column, from its declared type.
enum class Affinity { Text, Numeric, Integer, Real, Blob };

struct ColumnInfo
{
    QString name;
    QString declaredType;
    ColumnKind kind = ColumnKind::Other;
    Affinity affinity = Affinity::Numeric;
    int maxLength = 0; // characters, for Text; 0 = no limit
    bool primaryKey = false;
    bool notNull = false; // declared NOT NULL
    // The table's INTEGER PRIMARY KEY: SQLite's rowid under a name, 64 bits wide.
    bool rowidAlias = false;
};

// The columns of one table, and the conversion of a value into what the column stores.
class TableInfo
{
public:
    // Reads the table's columns; throws error 3078 when there is no such table.
    static TableInfo read(const QSqlDatabase& db, const QString& table);

    const QString& name() const { return m_name; }
    int columnCount() const { return int(m_columns.size()); }
    const ColumnInfo& column(int index) const { return m_columns.at(index); }
    int indexOf(const QString& column) const; // without regard to letter case; -1 if absent
    const QList<int>& primaryKey() const { return m_primaryKey; }
    bool isView() const { return m_view; }

    // The value as the column stores it; refuses an overlong text (3163), a text with a
    // lone UTF-16 surrogate or a value of the wrong kind (13), a whole number outside
    // 32 bits (64 for the INTEGER PRIMARY KEY), a number beyond single precision in a
    // FLOAT column and NaN or infinity in any number column (6).
    QVariant toStorage(int index, const QVariant& value) const;
    // What reading the column gives after `stored` (a value of toStorage) was written into
    // it, when the column's affinity leaves no doubt; nothing when only reading it back tells.
    std::optional<QVariant> readBackOf(int index, const QVariant& stored) const;

private:
    friend class TableDefinitions;
    // Each row of a statement that gives the table's name and type, then a column's name,
    // declared type, not null and place in the primary key, in the order of the columns.
    void addColumn(sqlite3_stmt* statement, QList<QPair<int, int>>& keyOrder);
    void finishKey(QList<QPair<int, int>>& keyOrder);

    QString m_name;
    bool m_view = false;
    QList<ColumnInfo> m_columns;
    QHash<QString, int> m_byName; // column by its case-folded name
    QList<int> m_primaryKey;
};

ColumnKind columnKindOf(const QString& declaredType, int* maxLength);
Affinity affinityOf(const QString& declaredType);

} // namespace vesk
