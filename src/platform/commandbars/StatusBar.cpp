/*
 * Builds a status bar from panes looked up by id and keeps three of them in step with the lock
 * keys. addPane creates a pane and records it in m_panes, which findPane and paneAt read. The bar
 * also filters the application's events: a lock key press flips that key's flag, and the new state
 * goes to the pane with the matching id, if one was added.
 */
#include "platform/commandbars/StatusBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace vesk {

namespace {
constexpr int CapsPane = 59137;
constexpr int NumPane = 59138;
constexpr int ScrollPane = 59139;
} // namespace

StatusPane::StatusPane(int id, QWidget* parent) : QWidget(parent), m_id(id), m_label(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(m_label);
    switch (id) {
    case CapsPane:
        m_label->setText(QStringLiteral("CAP"));
        break;
    case NumPane:
        m_label->setText(QStringLiteral("NUM"));
        break;
    case ScrollPane:
        m_label->setText(QStringLiteral("SCRL"));
        break;
    default:
        break;
    }
    // This range test relies on the three ids being consecutive. The indicators start dimmed, as
    // the flags in StatusBar start false.
    if (id >= CapsPane && id <= ScrollPane)
        setIndicatorOn(false);
}

void StatusPane::setPaneWidth(int width)
{
    setFixedWidth(width);
}

void StatusPane::setContent(QWidget* widget)
{
    if (m_content == widget)
        return;
    // The label is hidden rather than deleted because text() and setText() still use it.
    m_label->hide();
    m_content = widget;
    widget->setParent(this);
    layout()->addWidget(widget);
    widget->show();
}

void StatusPane::setIndicatorOn(bool on)
{
    m_label->setEnabled(on);
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    qApp->installEventFilter(this);
}

StatusPane* StatusBar::addPane(int id)
{
    auto* pane = new StatusPane(id, this);
    // Pane 0 takes the stretch and so fills the free room; the others sit at the right end as
    // permanent widgets.
    if (id == 0)
        addWidget(pane, 1);
    else
        addPermanentWidget(pane);
    m_panes.append(pane);
    return pane;
}

StatusPane* StatusBar::findPane(int id) const
{
    // Should two panes share an id, the one added first is found.
    for (StatusPane* p : m_panes)
        if (p->id() == id)
            return p;
    return nullptr;
}

StatusPane* StatusBar::paneAt(int position) const
{
    return position >= 0 && position < m_panes.size() ? m_panes.at(position) : nullptr;
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // Auto-repeat is left out because a key held down would otherwise flip its flag again and
    // again.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto toggle = [this](bool& state, int pane) {
            state = !state;
            if (StatusPane* p = findPane(pane))
                p->setIndicatorOn(state);
        };
        // Every widget sees the same key press once through the application filter.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched) == QApplication::focusWidget()) {
            if (key == Qt::Key_CapsLock)
                toggle(m_caps, CapsPane);
            else if (key == Qt::Key_NumLock)
                toggle(m_num, NumPane);
            else if (key == Qt::Key_ScrollLock)
                toggle(m_scroll, ScrollPane);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace vesk
