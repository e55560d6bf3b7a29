#pragma once

#include "platform/reportengine/Record.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QStringList>
#include <vector>

namespace vesk::report {

// The rows of a layout's query in one flat store: a cell per field and row, row after row,
// texts and blobs as their bytes side by side, read into a QVariant only when asked for.
// A field's column is found by its "table.field" name in any case, once per layout.
class RecordStore
{
public:
    // Columns named by "Table.Field".
    explicit RecordStore(const QStringList& fields = {});

    size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    int columnCount() const { return m_width; }
    // The column of a field, -1 when the query does not read it.
    int columnOf(const QString& tableDotField) const;

    Record operator[](size_t row) const { return Record(this, row); }
    // A cell as the query gave it: a whole number as qlonglong, a real as double, a text as
    // QString, a blob as QByteArray, a date as QDate, a yes/no as bool, Null as a null QString.
    QVariant value(size_t row, int column) const;
    // Whether two rows stand in the same group of a column (see sameGroupValue).
    bool sameGroup(size_t a, size_t b, int column) const;

    // Filling, a row at a time: each cell of the row in column order, then endRow.
    void addNull();
    void addWhole(qint64 value);
    void addReal(double value);
    void addText(QByteArrayView utf8);
    void addBlob(QByteArrayView bytes);
    void addDate(const QDate& date);
    void addBool(bool value);
    void addValue(const QVariant& value); // any other value, as its kind reads
    void endRow() { ++m_rows; }
    // Gives back the room the filling kept for more rows, once the last is in.
    void squeeze();

private:
    enum class Kind : quint8 { Null, Whole, Real, Text, Blob, Date, Bool };
    struct Cell
    {
        qint64 bits = 0;   // the number, the date's Julian day, or where the bytes start
        quint32 size = 0;  // of the bytes
        Kind kind = Kind::Null;
    };
    void addBytes(Kind kind, QByteArrayView bytes);
    const Cell& cell(size_t row, int column) const { return m_cells[row * size_t(m_width) + size_t(column)]; }

    int m_width = 0;
    size_t m_rows = 0;
    QHash<QString, int> m_columns; // by the name as given and in lower case
    std::vector<Cell> m_cells;
    std::vector<char> m_bytes;
};

} // namespace vesk::report
