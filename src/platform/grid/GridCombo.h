#pragma once

#include <QComboBox>

namespace vesk {

// A cell's drop-down editor. Choosing an entry in its open list (a click, or Enter) says
// picked: the choice ends the edit, as in a grid's list; the arrow keys on the closed box
// change the entry without ending it. A list that takes no typing finds its entry by the keys
// typed, a blank among them; Tab in the open list takes the entry shown and moves on.
class GridCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit GridCombo(QWidget* parent = nullptr);

    void hidePopup() override;

Q_SIGNALS:
    void picked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_listClosing = false; // the open list closes; a choice follows at once when it was one
};

} // namespace vesk
