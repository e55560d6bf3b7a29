#pragma once

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <utility>

namespace vesk {

// A row's fields and the values to write into them.
using FieldValues = QList<std::pair<QString, QVariant>>;

// Rewrites stored rows of one table with the values that would change what they read, in one
// UPDATE the shared connection keeps prepared; writes nothing when every value reads back as
// the row holds it. Values their columns refuse (3163, 13, 6) and a key without a row ("no
// current record", 3021) are refused before anything is written. Made once for a run of rows
// with the same fields, whose columns it finds once; every `values` given to it names the
// fields of `fields` in the same order. Table and fields come from the code.
class RowRewrite
{
public:
    RowRewrite(const QString& table, const QString& keyField, const FieldValues& fields);

    // The fields' names, quoted and joined by commas, for the SELECT that reads what a row holds.
    QString fieldList() const;
    // What the table's rows whose `whereField` holds `value` hold in the fields, by key, in the
    // order `rewrite` takes them as `held`. `whereField` comes from the code.
    QHash<qint64, QVariantList> heldRows(const QString& whereField, const QVariant& value) const;
    // The keys of the table's rows whose `whereField` holds `value`, and of those the rows that
    // hold `rows`' values (by key, each naming the fields in order) as a rewrite finds them
    // unchanged: read without converting what the rows hold. Any other row of `rows` is for
    // `rewrite`, which reads it again.
    struct HeldKeys
    {
        QSet<qint64> present;
        QSet<qint64> unchanged;
    };
    HeldKeys heldKeys(const QString& whereField, const QVariant& value,
                      const QHash<qint64, const FieldValues*>& rows) const;
    // Answers whether the row was written.
    bool rewrite(qint64 key, const FieldValues& values) const;
    // The same for a row whose fields the caller has just read: `held` in the order of `values`.
    bool rewrite(qint64 key, const FieldValues& values, const QVariantList& held) const;

private:
    QString heldQuery(const QString& whereField) const;

    QString m_table;
    QString m_keyField;
    QStringList m_fields;
    QList<int> m_columns; // -1: the table has no such field
};

// One row's rewrite, as RowRewrite does it.
bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values);
bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values,
                    const QVariantList& held);

// The fields' names, quoted and joined by commas, for the SELECT that reads what a rewrite holds.
QString fieldList(const FieldValues& values);

} // namespace vesk
