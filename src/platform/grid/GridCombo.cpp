#include "platform/grid/GridCombo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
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
    view()->installEventFilter(this);
}

void GridCombo::hidePopup()
{
    // The list hands its choice over right after it closes; a list closed without one
    // (Escape, a click elsewhere) hands nothing, and the mark goes with the next event.
    m_listClosing = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_listClosing = false; });
}

void GridCombo::keyPressEvent(QKeyEvent* event)
{
    // A blank in a name typed into a list ("Oriental Insurance") is part of the name: it
    // would open the list, and the rest of the name and the Tab after it would go there.
    if (!isEditable() && event->key() == Qt::Key_Space && !event->text().isEmpty()) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), event->text());
        QComboBox::keyPressEvent(&typed);
        event->setAccepted(typed.isAccepted());
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool GridCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const QModelIndex shown = view()->currentIndex();
            QComboBox::hidePopup(); // closed without a pick: the Tab ends the edit
            if (shown.isValid())
                setCurrentIndex(shown.row());
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(this, &again);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace vesk
