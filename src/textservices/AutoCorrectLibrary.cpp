/*
 * Keeps the Spellcheck entries open in one recordset and finds, adds, changes and deletes them
 * there. The open call comes first, and currentId, replaceCurrent and deleteCurrent act on the
 * current row, which callers set beforehand with moveTo. LoadAutoCorrectList runs the same query
 * in its own recordset to feed a spell checker.
 */
#include "textservices/AutoCorrectLibrary.h"

#include "platform/spell/SpellChecker.h"

namespace vesk {

QString AutoCorrectLibrary::query()
{
    return QStringLiteral(" SELECT Spellcheck.* ") + QStringLiteral(" From Spellcheck ")
           + QStringLiteral(" ORDER BY Spellcheck.Spelltext;");
}

void AutoCorrectLibrary::open()
{
    Rssetopen(m_rs, query());
}

int AutoCorrectLibrary::findPrefix(const QString& prefix) const
{
    // Every string starts with an empty one, so without this test an empty prefix would match the
    // first row.
    if (prefix.isEmpty())
        return -1;
    const int column = m_rs.fieldIndex(QStringLiteral("Spelltext"));
    Recordset copy = m_rs; // a look through the rows without moving the window's row
    if (copy.recordCount() == 0)
        return -1;
    copy.moveFirst();
    // The index counts from 0 in query order, so it also fits a grid filled from the same rows.
    for (int row = 0; !copy.eof(); copy.moveNext(), ++row) {
        if (copy.value(column).toString().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

bool AutoCorrectLibrary::moveTo(qlonglong spellId)
{
    if (m_rs.recordCount() == 0)
        return false;
    m_rs.moveFirst();
    return m_rs.find(QStringLiteral("Spellid"), spellId);
}

qlonglong AutoCorrectLibrary::currentId() const
{
    return m_rs.value(QStringLiteral("Spellid")).toLongLong();
}

qlonglong AutoCorrectLibrary::store(const QString& word, const QString& replacement)
{
    m_rs.setValue(QStringLiteral("Spelltext"), word);
    m_rs.setValue(QStringLiteral("Spelldisc"), replacement);
    m_rs.update();
    // Read after the update, while the stored row is still the current one.
    return currentId();
}

qlonglong AutoCorrectLibrary::add(const QString& word, const QString& replacement)
{
    m_rs.addNew();
    return store(word, replacement);
}

qlonglong AutoCorrectLibrary::replaceCurrent(const QString& word, const QString& replacement)
{
    return store(word, replacement);
}

void AutoCorrectLibrary::deleteCurrent()
{
    m_rs.deleteCurrent();
}

void LoadAutoCorrectList(SpellChecker& checker)
{
    Recordset rs;
    Rssetopen(rs, AutoCorrectLibrary::query());
    // Comes before the empty test, so auto-correct is on even with no entries.
    checker.setAutoCorrect(true);
    if (rs.recordCount() == 0)
        return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString word = rs.text(QStringLiteral("Spelltext"));
        if (!word.isEmpty())
            checker.addAutoCorrect(word, rs.text(QStringLiteral("Spelldisc")));
    }
}

} // namespace vesk
