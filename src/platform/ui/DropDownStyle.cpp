#include "platform/ui/DropDownStyle.h"

#include <QComboBox>

namespace vesk {

namespace {

constexpr int ShortListRows = 32;

} // namespace

int DropDownStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void DropDownStyle::apply(QComboBox& box)
{
    auto* style = new DropDownStyle;
    style->setParent(&box);
    box.setStyle(style);
    box.setMaxVisibleItems(ShortListRows); // a short list shows whole, never scrolled to the current entry
}

} // namespace vesk
