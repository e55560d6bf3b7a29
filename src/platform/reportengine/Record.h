#pragma once

#include <QString>
#include <QVariant>
#include <cstddef>

namespace vesk::report {

class RecordStore;

// One row of a layout's query, read in place from its store; a default record has no row
// and reads Null for every field. A record stays valid while its store lives.
class Record
{
public:
    Record() = default;
    Record(const RecordStore* store, size_t row) : m_store(store), m_row(row) {}

    // A field by "Table.Field" in any case; an invalid QVariant when the query does not read it.
    QVariant value(const QString& tableDotField) const;
    // A field by its column in the store (RecordStore::columnOf).
    QVariant value(int column) const;
    // The store it reads from; null for a default record.
    const RecordStore* store() const { return m_store; }

private:
    const RecordStore* m_store = nullptr;
    size_t m_row = 0;
};

} // namespace vesk::report
