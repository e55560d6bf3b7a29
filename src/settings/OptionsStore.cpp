/*
 * Reads and writes the option flags of the Settings row, driven by one list of field names that
 * both directions share. open() must be called before read() or save().
 */
#include "settings/OptionsStore.h"
#include "common/RowWrite.h"

namespace vesk {

const QStringList& OptionsStore::fields()
{
    static const QStringList list{QStringLiteral("isautocorrect"), QStringLiteral("isautotype"),
                                  QStringLiteral("isautosave"),    QStringLiteral("Iwnumber"),
                                  QStringLiteral("Iwuppercase"),   QStringLiteral("Iwmixedcase"),
                                  QStringLiteral("Suggetion")};
    return list;
}

void OptionsStore::open()
{
    Rssetopen(m_rs, QStringLiteral(" SELECT Settings.*FROM Settings;"));
    if (m_rs.recordCount() > 0)
        m_rs.moveFirst();
}

QHash<QString, bool> OptionsStore::read() const
{
    QHash<QString, bool> values;
    // Without a current row this is false, and the && below then yields false for each field
    // without touching the recordset.
    const bool row = m_rs.recordCount() > 0 && !m_rs.eof();
    for (const QString& f : fields())
        values.insert(f, row && m_rs.value(f).toBool());
    return values;
}

void OptionsStore::save(const QHash<QString, bool>& values)
{
    updateRow(m_rs, [&] {
        // A field missing from the hash is written as false, so pass a complete set, such as an
        // edited result of read().
        for (const QString& f : fields())
            m_rs.setValue(f, values.value(f));
    });
}

} // namespace vesk
