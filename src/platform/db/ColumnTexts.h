#pragma once

#include <QString>

#include <vector>

namespace vesk {

class FastQuery;

// The texts of one column of a long list, read row after row: a text that comes again is
// the same shared QString as before, neither converted nor stored anew (a list of thousands
// of rows holds an insurer's name, a bank or an amount once). A column whose texts seldom
// come again stops looking for them after its first rows.
class ColumnTexts
{
public:
    ColumnTexts();
    ~ColumnTexts();
    ColumnTexts(ColumnTexts&&) noexcept;
    ColumnTexts& operator=(ColumnTexts&&) noexcept;

    // The cell's text, as FastQuery::text gives it.
    QString text(const FastQuery& query, int column);
    // The number's text as `make` writes it; every number of the column by the same make.
    QString number(double value, QString (*make)(double));

private:
    struct Slot;
    template <class Same, class Keep, class Make>
    QString shared(size_t hash, Same&& same, Keep&& keep, Make&& make);

    std::vector<Slot> m_slots; // empty once the column has stopped looking
    bool m_looking = true;
    int m_lookups = 0;
    int m_hits = 0;
};

} // namespace vesk
