#pragma once

#include <QHashFunctions>
#include <QString>

namespace vesk {

// A table's name as a hash key that matches whatever its case, found without making a
// lowered copy of the name at each look-up.
// Its comparison and hash are found through the key's own type only, so they hide no other
// qHash of the namespace.
struct TableNameKey
{
    QString name;

    friend bool operator==(const TableNameKey& a, const TableNameKey& b) noexcept
    {
        return a.name == b.name || a.name.compare(b.name, Qt::CaseInsensitive) == 0;
    }

    friend size_t qHash(const TableNameKey& key, size_t seed = 0) noexcept
    {
        constexpr qsizetype Short = 64;
        if (key.name.size() > Short)
            return qHash(key.name.toCaseFolded(), seed);
        char16_t folded[Short];
        qsizetype n = 0;
        for (const QChar c : key.name) {
            const char16_t u = c.unicode();
            folded[n++] = u < 0x80 ? char16_t(u >= u'A' && u <= u'Z' ? u + 32 : u) : c.toCaseFolded().unicode();
        }
        return qHashBits(folded, size_t(n) * sizeof(char16_t), seed);
    }
};

} // namespace vesk
