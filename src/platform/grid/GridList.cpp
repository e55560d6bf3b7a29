/*
 * Converts between the grid's list notation and a list of entries. parse cuts notation into keys
 * and columns, and build goes the other way, from rows of fields to text that parse can take in.
 * The lookups walk the entries in order and give the first match or -1, so of two entries with the
 * same key or text the earlier one wins.
 */
#include "platform/grid/GridList.h"

namespace vesk {

namespace {

// A value may not carry the notation's own separators.
QString listValue(const QVariant& value)
{
    // A null value becomes an empty text. The bar turns into U+00A6, on which parse does not
    // split, so "a|b" stays inside one entry.
    QString text = value.isNull() ? QString() : value.toString();
    text.replace(u'|', QChar(0x00A6));
    text.replace(u'\t', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

// Field names are matched without regard to letter case; -1 when absent.
int fieldIndex(const QStringList& fieldNames, const QString& name)
{
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        if (fieldNames.at(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

GridList GridList::parse(const QString& text)
{
    GridList list;
    QString body = text;
    if (body.startsWith(u'|')) {
        list.m_editable = true;
        body.remove(0, 1);
    }
    // Splitting an empty text would give one empty entry. Leaving here makes both "" and "|" lists
    // without entries, the second still editable.
    if (body.isEmpty())
        return list;
    const QStringList parts = body.split(u'|');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts.at(i);
        Entry entry;
        if (part.startsWith(u'#')) {
            // In "#1;One" the semicolon is at 2, so the key is "1" and the text "One". With no
            // semicolon the result is -1 and the part stays plain text, "#" included.
            const qsizetype semicolon = part.indexOf(u';');
            if (semicolon > 0) {
                entry.key = part.mid(1, semicolon - 1);
                part = part.mid(semicolon + 1);
                list.m_keyed = true;
            }
        }
        entry.columns = part.split(u'\t');
        // The mark counts only in the first entry and only with several columns; a single column
        // that begins with "*" keeps it as text.
        if (i == 0 && entry.columns.size() > 1) {
            for (qsizetype c = 0; c < entry.columns.size(); ++c) {
                if (entry.columns.at(c).startsWith(u'*')) {
                    list.m_shownColumn = int(c);
                    entry.columns[c].remove(0, 1);
                    break;
                }
            }
        }
        list.m_entries.append(entry);
    }
    return list;
}

QString GridList::build(const QStringList& fieldNames, const QList<QVariantList>& rows, const QString& fieldList,
                        const QString& keyField)
{
    QList<int> shown;
    int starred = 0;
    const QStringList names = fieldList.split(u',', Qt::SkipEmptyParts);
    for (QString name : names) {
        name = name.trimmed();
        if (name.startsWith(u'*')) {
            // The size before the append is the position this name is about to take.
            starred = int(shown.size());
            name.remove(0, 1);
        }
        // An unknown field is kept as -1 and gives an empty column, so the later columns and the
        // starred position do not shift.
        shown.append(fieldIndex(fieldNames, name));
    }
    int keyIndex = -1;
    if (!keyField.trimmed().isEmpty())
        keyIndex = fieldIndex(fieldNames, keyField);

    QStringList entries;
    entries.reserve(rows.size());
    for (const QVariantList& row : rows) {
        QString entry;
        if (keyIndex >= 0 && keyIndex < row.size())
            entry = u'#' + listValue(row.at(keyIndex)) + u';';
        QStringList columns;
        for (qsizetype c = 0; c < shown.size(); ++c) {
            const int field = shown.at(c);
            QString value = field >= 0 && field < row.size() ? listValue(row.at(field)) : QString();
            // Only the first entry gets the star, since parse looks nowhere else. With no name
            // starred, the first column is marked.
            if (entries.isEmpty() && shown.size() > 1 && c == starred)
                value.prepend(u'*');
            columns.append(value);
        }
        entry += columns.join(u'\t');
        entries.append(entry);
    }
    return entries.join(u'|');
}

QString GridList::shownText(int index) const
{
    const QStringList& columns = m_entries.at(index).columns;
    // An entry with fewer columns than the first may lack the shown one and then shows nothing.
    return m_shownColumn < columns.size() ? columns.at(m_shownColumn) : QString();
}

QString GridList::dropDownText(int index) const
{
    return m_entries.at(index).columns.join(QStringLiteral("   "));
}

int GridList::indexOfKey(const QString& key) const
{
    for (int i = 0; i < count(); ++i)
        if (m_entries.at(i).key == key)
            return i;
    return -1;
}

int GridList::indexOfText(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (shownText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString GridList::textForKey(const QString& key) const
{
    const int index = indexOfKey(key);
    return index < 0 ? key : shownText(index);
}

} // namespace vesk
