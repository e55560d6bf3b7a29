/*
 * Packs rows into two growing arrays: cells of a fixed size, and the bytes of texts and blobs,
 * which cells refer to by offset. The add calls only append, and a cell's place follows from
 * counting, so a row needs exactly columnCount() cells before endRow. Reading goes to row * width
 * + column without a range check, so callers must keep to size() and to columns that columnOf
 * found. Offsets, unlike pointers, stay right when the byte array grows.
 */
#include "platform/reportengine/RecordStore.h"

#include "platform/reportengine/FormulaValues.h"

#include <bit>
#include <cstring>

namespace vesk::report {

RecordStore::RecordStore(const QStringList& fields)
    : m_width(int(fields.size()))
{
    // Entered under both spellings, so columnOf finds the given one without making a lower-case
    // copy.
    for (int i = 0; i < m_width; ++i) {
        m_columns.insert(fields[i], i);
        m_columns.insert(fields[i].toLower(), i);
    }
}

int RecordStore::columnOf(const QString& tableDotField) const
{
    auto found = m_columns.constFind(tableDotField);
    if (found == m_columns.constEnd())
        found = m_columns.constFind(tableDotField.toLower());
    return found == m_columns.constEnd() ? -1 : found.value();
}

QVariant RecordStore::value(size_t row, int column) const
{
    const Cell& c = cell(row, column);
    switch (c.kind) {
    case Kind::Null:
        break;
    case Kind::Whole:
        return QVariant(qlonglong(c.bits));
    case Kind::Real:
        // The integer field carries the double's 64 bits unconverted, so nothing is rounded.
        return QVariant(std::bit_cast<double>(c.bits));
    case Kind::Text:
        return QVariant(QString::fromUtf8(m_bytes.data() + c.bits, qsizetype(c.size)));
    case Kind::Blob:
        return QVariant(QByteArray(m_bytes.data() + c.bits, qsizetype(c.size)));
    case Kind::Date:
        return QVariant(QDate::fromJulianDay(c.bits));
    case Kind::Bool:
        return QVariant(c.bits != 0);
    }
    // This Null is a valid QVariant that holds a null string, unlike the invalid one Record gives
    // for a field that is not read.
    return QVariant(QMetaType::fromType<QString>());
}

bool RecordStore::sameGroup(size_t a, size_t b, int column) const
{
    const Cell& x = cell(a, column);
    const Cell& y = cell(b, column);
    // A short way to yes that builds no QVariant. Bytes are compared by content, since equal texts
    // may lie at different offsets; two Nulls match by their zero bits. A mismatch is not yet a
    // no: 0.0 and -0.0 differ in bits, so sameGroupValue decides.
    if (x.kind == y.kind && x.size == y.size) {
        if (x.kind != Kind::Text && x.kind != Kind::Blob && x.bits == y.bits)
            return true;
        if ((x.kind == Kind::Text || x.kind == Kind::Blob)
            && std::memcmp(m_bytes.data() + x.bits, m_bytes.data() + y.bits, x.size) == 0)
            return true;
    }
    return sameGroupValue(value(a, column), value(b, column));
}

void RecordStore::addNull()
{
    m_cells.push_back(Cell{});
}

void RecordStore::addWhole(qint64 value)
{
    m_cells.push_back(Cell{value, 0, Kind::Whole});
}

void RecordStore::addReal(double value)
{
    m_cells.push_back(Cell{std::bit_cast<qint64>(value), 0, Kind::Real});
}

void RecordStore::addBytes(Kind kind, QByteArrayView bytes)
{
    // A text the row above holds in the same column (an insurer, an office, a bank) is kept once.
    if (m_rows > 0 && !bytes.isEmpty()) {
        // The new cell is not in yet, so one width back is the row above: with 3 columns and 4
        // cells, the new one is row 1, column 1, and 4 - 3 = 1 is row 0, column 1. Two cells may
        // then share bytes, so stored bytes must not be changed in place.
        const Cell above = m_cells[m_cells.size() - size_t(m_width)];
        if (above.kind == kind && above.size == quint32(bytes.size())
            && std::memcmp(m_bytes.data() + above.bits, bytes.data(), size_t(bytes.size())) == 0) {
            m_cells.push_back(above);
            return;
        }
    }
    // The offset is taken before the bytes go in, so that it marks their start.
    m_cells.push_back(Cell{qint64(m_bytes.size()), quint32(bytes.size()), kind});
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void RecordStore::squeeze()
{
    m_cells.shrink_to_fit();
    m_bytes.shrink_to_fit();
}

void RecordStore::addText(QByteArrayView utf8)
{
    addBytes(Kind::Text, utf8);
}

void RecordStore::addBlob(QByteArrayView bytes)
{
    addBytes(Kind::Blob, bytes);
}

void RecordStore::addDate(const QDate& date)
{
    m_cells.push_back(Cell{date.toJulianDay(), 0, Kind::Date});
}

void RecordStore::addBool(bool value)
{
    m_cells.push_back(Cell{value ? 1 : 0, 0, Kind::Bool});
}

void RecordStore::addValue(const QVariant& value)
{
    // Asked before the type, as a null QString or QDate still reports its type.
    if (value.isNull()) {
        addNull();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        addBool(value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        addWhole(value.toLongLong());
        break;
    case QMetaType::Double:
        addReal(value.toDouble());
        break;
    case QMetaType::QDate:
        addDate(value.toDate());
        break;
    case QMetaType::QByteArray:
        addBlob(value.toByteArray());
        break;
    default:
        // Types without a case of their own are kept as text, so an unsigned 5 becomes "5".
        addText(value.toString().toUtf8());
        break;
    }
}

} // namespace vesk::report
