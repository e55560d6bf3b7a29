#pragma once

#include <QComboBox>
#include <QPointer>

namespace vesk {

class CommandControl;

// The combo box of a control with a gallery drop-down: labels stand between the items and
// cannot be chosen. Choosing an item, or typing a text and pressing Enter, sets the
// control's text and raises its command; the keyboard then goes back to the box of the
// same window it came from (the text being formatted).
class GalleryComboBox : public QComboBox
{
    Q_OBJECT
public:
    GalleryComboBox(CommandControl* control, QWidget* parent = nullptr);

    void refill();
    void showPopup() override;

private:
    void take(const QString& text);
    QPointer<CommandControl> m_control;
    QPointer<QWidget> m_cameFrom; // what had the keyboard before this box
};

} // namespace vesk
