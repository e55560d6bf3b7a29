#pragma once

#include <QComboBox>

namespace vesk {

// A cell's drop-down editor. Choosing an entry in its open list (a click, or Enter) says
// picked: the choice ends the edit, as in a grid's list; the arrow keys on the closed box
// change the entry without ending it.
class GridCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit GridCombo(QWidget* parent = nullptr);

    void hidePopup() override;

Q_SIGNALS:
    void picked();

private:
    bool m_listClosing = false; // the open list closes; a choice follows at once when it was one
};

} // namespace vesk
