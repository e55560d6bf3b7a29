#pragma once

#include <QObject>

namespace vesk {

// Enter (or the keypad's Enter) on a focused command button presses it, in every dialog and
// child window: Qt's own buttons take it only as a dialog's default. Tick and option boxes
// keep Qt's way. One for the program.
class EnterPressesButton : public QObject
{
    Q_OBJECT

public:
    explicit EnterPressesButton(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_pressed = false; // an Enter pressed a button; its release is not passed on
};

} // namespace vesk
