#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <utility>

namespace vesk {

// A row's fields and the values to write into them.
using FieldValues = QList<std::pair<QString, QVariant>>;

// Rewrites the stored row of the key with the values that would change what it reads, in
// one UPDATE the shared connection keeps prepared; writes nothing when every value reads
// back as the row holds it. Values their columns refuse (3163, 13, 6) and a key without a
// row ("no current record", 3021) are refused before anything is written. Table and fields
// come from the code. Answers whether the row was written.
bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values);
// The same for a row whose fields the caller has just read: `held` in the order of `values`.
bool rewriteChanged(const QString& table, const QString& keyField, qint64 key, const FieldValues& values,
                    const QVariantList& held);

// The fields' names, quoted and joined by commas, for the SELECT that reads what a rewrite holds.
QString fieldList(const FieldValues& values);

} // namespace vesk
