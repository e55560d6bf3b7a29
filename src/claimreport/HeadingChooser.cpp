/*
 * Fills a combo box with report headings and keeps each PolicyCode as the entry's data.
 * Fill_HeadingList has to run before a default can be set, while a saved report's heading can be
 * shown even if the list lacks it.
 */
#include "claimreport/HeadingChooser.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

namespace vesk {

HeadingChooser::HeadingChooser(Shown shown, QWidget* parent)
    : QComboBox(parent),
      m_shownField(shown == Shown::SaveRs ? QStringLiteral("SaveRs") : QStringLiteral("PolicyType"))
{
    setObjectName(QStringLiteral("fgheadinglist"));
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void HeadingChooser::Fill_HeadingList(const QString& kind)
{
    clear();
    const QString sql = QStringLiteral("SELECT PolicyCode, %1 FROM PolicyHeading WHERE Shiftto = ? ORDER BY rowid")
                            .arg(m_shownField);
    FastQuery rows(DbCon(), sql, {kind});
    // The code is stored as an int, the same type findData is later given to search for.
    while (rows.next())
        addItem(rows.text(1), rows.value(0).toInt());
}

void HeadingChooser::Set_DefaultHeading()
{
    if (count() == 0)
        throw VeskError(ErrNo::NoCurrentRecord, QStringLiteral("No report heading of this kind"));
    setCurrentIndex(0);
}

void HeadingChooser::Show_ReportHeading(int policyCode)
{
    int index = findData(policyCode);
    if (index < 0) {
        const QString name = DbCon()
                                 .scalar(QStringLiteral("SELECT %1 FROM PolicyHeading WHERE PolicyCode = ?").arg(m_shownField),
                                         {policyCode})
                                 .toString();
        // The added entry lasts until the next fill, which clears the list.
        addItem(name, policyCode);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

int HeadingChooser::policyCode() const
{
    return currentIndex() < 0 ? 0 : currentData().toInt();
}

} // namespace vesk
