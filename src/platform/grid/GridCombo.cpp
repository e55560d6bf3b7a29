#include "platform/grid/GridCombo.h"

#include <QTimer>

namespace vesk {

GridCombo::GridCombo(QWidget* parent) : QComboBox(parent)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (m_listClosing) {
            m_listClosing = false;
            Q_EMIT picked();
        }
    });
}

void GridCombo::hidePopup()
{
    // The list hands its choice over right after it closes; a list closed without one
    // (Escape, a click elsewhere) hands nothing, and the mark goes with the next event.
    m_listClosing = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_listClosing = false; });
}

} // namespace vesk
