/*
 * Edits one DefaultText row through a recordset that stays open between calls. open() must run
 * before store(), since it selects the row and sets the mode that decides between adding and
 * updating.
 */
#include "settings/DefaultTextStore.h"
#include "common/RowWrite.h"
#include "common/TextMatch.h"

namespace vesk {

QString DefaultTextStore::open(const QString& defaID)
{
    m_mode = Mode::New;
    Rssetopen(
        m_rs,
        QStringLiteral(" SELECT DefaultText.DefaultText, DefaultText.DefaID  From DefaultText  WHERE ") +
            TextMatch::equalsClause(QStringLiteral("DefaultText.DefaID")),
        {defaID});
    if (m_rs.recordCount() == 0)
        return {};
    m_rs.moveFirst();
    m_mode = Mode::Edit;
    return m_rs.text(QStringLiteral("DefaultText"));
}

void DefaultTextStore::store(const QString& defaID, const QString& rtf)
{
    if (m_mode == Mode::New)
        m_rs.addNew();
    updateRow(m_rs, [&] {
        m_rs.setValue(QStringLiteral("DefaultText"), rtf);
        m_rs.setValue(QStringLiteral("DefaID"), defaID);
    });
    // The row exists now, so a second store() updates it instead of adding another.
    m_mode = Mode::Edit;
}

} // namespace vesk
