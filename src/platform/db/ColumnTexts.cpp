/*
 * Remembers a column's texts in a table of 256 slots, so that a value that returns can share one
 * QString. text() and number() build a key from the raw value and pass it to shared(), which
 * returns the slot's text on a match and otherwise makes the text and overwrites the slot. Both
 * test m_looking first, since shared() would allocate the table again after it was given up.
 */
#include "platform/db/ColumnTexts.h"

#include "platform/db/FastQuery.h"

#include <QHashFunctions>
#include <sqlite3.h>

#include <cstring>
#include <string>

namespace vesk {

namespace {

constexpr size_t SlotCount = 256;
// After this many cells a column keeps looking only if one in four came again.
constexpr int TrialCells = 256;

} // namespace

struct ColumnTexts::Slot
{
    enum class Kind : unsigned char { Empty, Bytes, Whole, Real, Number };
    Kind kind = Kind::Empty;
    quint64 key = 0;   // a number's bits
    std::string bytes; // a text's UTF-8
    QString text;
};

// Defined here because the vector's members need Slot complete, and the header only declares it.
ColumnTexts::ColumnTexts() = default;
ColumnTexts::~ColumnTexts() = default;
ColumnTexts::ColumnTexts(ColumnTexts&&) noexcept = default;
ColumnTexts& ColumnTexts::operator=(ColumnTexts&&) noexcept = default;

template <class Same, class Keep, class Make>
QString ColumnTexts::shared(size_t hash, Same&& same, Keep&& keep, Make&& make)
{
    if (m_slots.empty())
        m_slots.resize(SlotCount);
    // Hashes that fall on one slot, such as 44 and 300, replace each other. same() compares the
    // value itself, so a shared slot does not give another value's text.
    Slot& slot = m_slots[hash % SlotCount];
    ++m_lookups;
    if (same(slot)) {
        ++m_hits;
        return slot.text;
    }
    QString text = make();
    keep(slot);
    slot.text = text;
    // When the 256th lookup is a miss, 63 hits (252) give the table up and 64 (256) keep it. The
    // slot is gone once the table is, hence the return of the local text.
    if (m_lookups == TrialCells && m_hits * 4 < m_lookups) {
        m_looking = false;
        m_slots = {};
    }
    return text;
}

QString ColumnTexts::text(const FastQuery& query, int column)
{
    if (!m_looking)
        return query.text(column);
    const int storage = query.storageClass(column);
    switch (storage) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // A whole 0 and a real 0.0 both have the key 0; the kind keeps their texts apart.
        const Slot::Kind kind = storage == SQLITE_INTEGER ? Slot::Kind::Whole : Slot::Kind::Real;
        quint64 key;
        if (kind == Slot::Kind::Whole) {
            key = quint64(query.whole(column));
        } else {
            const double real = query.real(column);
            std::memcpy(&key, &real, sizeof key);
        }
        return shared(
            size_t(qHash(key)), [&](const Slot& s) { return s.kind == kind && s.key == key; },
            [&](Slot& s) {
                s.kind = kind;
                s.key = key;
            },
            [&] { return query.text(column); });
    }
    case SQLITE_TEXT: {
        const QByteArrayView bytes = query.bytes(column);
        return shared(
            qHash(bytes),
            [&](const Slot& s) {
                return s.kind == Slot::Kind::Bytes && qsizetype(s.bytes.size()) == bytes.size() &&
                       std::memcmp(s.bytes.data(), bytes.data(), size_t(bytes.size())) == 0;
            },
            [&](Slot& s) {
                s.kind = Slot::Kind::Bytes;
                s.bytes.assign(bytes.data(), size_t(bytes.size()));
            },
            [&] { return QString::fromUtf8(bytes); });
    }
    default:
        return query.text(column);
    }
}

QString ColumnTexts::number(double value, QString (*make)(double))
{
    if (!m_looking)
        return make(value);
    quint64 key;
    std::memcpy(&key, &value, sizeof key);
    return shared(
        size_t(qHash(key)), [&](const Slot& s) { return s.kind == Slot::Kind::Number && s.key == key; },
        [&](Slot& s) {
            s.kind = Slot::Kind::Number;
            s.key = key;
        },
        [&] { return make(value); });
}

} // namespace vesk
