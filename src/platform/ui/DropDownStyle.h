#pragma once

#include <QProxyStyle>

class QComboBox;

namespace vesk {

// A list box whose pop-up opens below it, as a drop-down does on the desktop, whichever entry
// is current, instead of over the box with the current entry under the pointer: a click at
// the same place then picks the same entry.
class DropDownStyle : public QProxyStyle
{
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Gives the list box this style, and room for a short list's every entry; the style lives
    // with the box.
    static void apply(QComboBox& box);
};

} // namespace vesk
