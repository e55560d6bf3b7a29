#include "platform/grid/GridCombo.h"

#include "platform/ui/ListBlankKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace vesk {

GridCombo::GridCombo(QWidget* parent) : QComboBox(parent)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (m_listClosing) {
            m_search.clear(); // picked in the open list
            m_listClosing = false;
            Q_EMIT picked();
        }
    });
    view()->installEventFilter(this);
    setProperty(TypesItsBlanks, true); // below, where the grid has seen the key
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
    followSearch(*event);
    if (!isEditable() && event->key() == Qt::Key_Space && !event->text().isEmpty()) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), event->text());
        QComboBox::keyPressEvent(&typed);
        event->setAccepted(typed.isAccepted());
        return;
    }
    QComboBox::keyPressEvent(event);
}

void GridCombo::followSearch(const QKeyEvent& event)
{
    if (isEditable())
        return;
    const QString text = event.text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        // The list's own search begins anew after the same pause.
        if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
            m_search.clear();
        m_search += text;
        m_lastKey.start();
        return;
    }
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
        return;
    default:
        m_search.clear(); // moved in the list by other keys: what it shows is picked
    }
}

QString GridCombo::unmatchedSearch() const
{
    if (isEditable() || m_search.trimmed().isEmpty())
        return {};
    // One key pressed again steps through the entries beginning with it.
    const bool oneKeyAgain = m_search.count(m_search.at(0)) == m_search.size();
    const QString begins = oneKeyAgain ? m_search.left(1) : m_search;
    if (currentIndex() >= 0 && currentText().startsWith(begins, Qt::CaseInsensitive))
        return {};
    return m_search;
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
