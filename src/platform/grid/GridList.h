#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vesk {

// A drop-down list in the grid's list notation:
//   "a|b|c"            pick one of three texts
//   "|a|b|c"           the same, and the user may type a value of their own
//   "#1;One|#2;Two"    entries that show their text and hand back their key
//   "#1;*VAT\t5\t2|…"  multi-column entries (tab between the columns); the column marked
//                      "*" in the first entry is the one shown in the cell
class GridList
{
public:
    struct Entry
    {
        QString key;         // empty when the entry has no key
        QStringList columns; // at least one
    };

    GridList() = default;
    static GridList parse(const QString& text);

    // Builds list notation (without a leading "|") from rows of fields: fieldList names the
    // fields shown, comma-separated, one of them marked "*" to be the shown column when
    // there are several; keyField (may be empty) gives each entry's key.
    static QString build(const QStringList& fieldNames, const QList<QVariantList>& rows,
                         const QString& fieldList, const QString& keyField);

    bool isEmpty() const { return m_entries.isEmpty(); }
    bool isEditable() const { return m_editable; }
    bool isKeyed() const { return m_keyed; }
    int count() const { return int(m_entries.size()); }
    int shownColumn() const { return m_shownColumn; }
    const Entry& entry(int index) const { return m_entries.at(index); }

    QString shownText(int index) const;    // the text the cell shows for the entry
    QString dropDownText(int index) const; // every column of the entry, for the drop-down
    int indexOfKey(const QString& key) const;
    int indexOfText(const QString& text) const; // letter case ignored
    // The text an entry of this key shows; the key itself when no entry has it.
    QString textForKey(const QString& key) const;

private:
    QList<Entry> m_entries;
    bool m_editable = false;
    bool m_keyed = false;
    int m_shownColumn = 0;
};

} // namespace vesk
