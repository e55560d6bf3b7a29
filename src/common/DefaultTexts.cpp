/*
 * Moves one default text between a widget and its DefaultText row; a single query by id serves
 * both directions, and the mode chooses between them.
 */
#include "common/DefaultTexts.h"

#include "common/ControlText.h"
#include "platform/db/Recordset.h"

namespace vesk {

void GetSetDefaultText(QWidget* control, const QString& defaID, int mode)
{
    Recordset rs;
    Rssetopen(rs,
              QStringLiteral(" SELECT DefaultText.DefaultText, DefaultText.DefaID  From DefaultText "
                             " WHERE DefaultText.DefaID = ?"),
              {defaID});
    if (mode == StoreDefaultTextMode) {
        // A missing row is added first, so the same assignments and update serve both a new and an
        // existing default.
        if (rs.recordCount() == 0)
            rs.addNew();
        rs.setValue(QStringLiteral("DefaultText"), controlText(control));
        rs.setValue(QStringLiteral("DefaID"), defaID);
        rs.update();
        return;
    }
    if (rs.recordCount() > 0)
        setControlText(control, rs.text(QStringLiteral("DefaultText")));
}

} // namespace vesk
