#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace vesk {

class SpellChecker;

// The auto-correct list in table Spellcheck (Spellid, Spelltext, Spelldisc), in the order
// of the word, as the Autocorrect window edits it.
class AutoCorrectLibrary
{
public:
    static QString query();

    void open();
    Recordset& rows() { return m_rs; }
    int count() const { return m_rs.recordCount(); }

    // The row index of the first word (in word order) that begins with `prefix`, without
    // regard to letter case; -1 when none does.
    int findPrefix(const QString& prefix) const;
    // Makes the entry with this Spellid the current row; false when there is none.
    bool moveTo(qlonglong spellId);
    qlonglong currentId() const;

    // Adds an entry, or changes the current one; returns its Spellid.
    qlonglong add(const QString& word, const QString& replacement);
    qlonglong replaceCurrent(const QString& word, const QString& replacement);
    void deleteCurrent();

private:
    qlonglong store(const QString& word, const QString& replacement);

    Recordset m_rs;
};

// Hands the whole list to the checker and switches its auto-correct on; entries without a
// word are left out.
void LoadAutoCorrectList(SpellChecker& checker);

} // namespace vesk
