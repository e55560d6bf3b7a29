/*
 * Offers the policy headings of one report kind as a drop-down, each entry carrying its PolicyCode
 * as item data. After load, choose and policyCode work on that code and not on the position in the
 * list.
 */
#include "miscreport/HeadingChooser.h"

#include "platform/db/Recordset.h"

namespace vesk {

HeadingChooser::HeadingChooser(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("fgheadinglist"));
    setMinimumContentsLength(30);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void HeadingChooser::load(const QString& kind)
{
    // Allows another load for a different kind without mixing the two lists.
    clear();
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT PolicyCode, PolicyType FROM PolicyHeading WHERE Shiftto = ? "
                                     "ORDER BY PolicyCode"),
                      {kind});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        addItem(rs.text(QStringLiteral("PolicyType")), rs.value(QStringLiteral("PolicyCode")).toInt());
    setCurrentIndex(count() > 0 ? 0 : -1);
}

int HeadingChooser::policyCode() const
{
    return currentIndex() < 0 ? 0 : currentData().toInt();
}

void HeadingChooser::choose(int policyCode)
{
    const int index = findData(policyCode);
    // An unknown code gives -1; the test keeps the present choice instead of clearing it.
    if (index >= 0)
        setCurrentIndex(index);
}

} // namespace vesk
