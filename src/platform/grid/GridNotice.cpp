#include "platform/grid/GridNotice.h"

#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTableView>

namespace vesk {

GridNotice::GridNotice(VeskGrid* grid, std::function<bool()> applies, std::function<void()> show)
    : QObject(grid), m_grid(grid), m_applies(std::move(applies)), m_show(std::move(show))
{
    m_grid->view()->installEventFilter(this);
    m_grid->view()->viewport()->installEventFilter(this);
    connect(m_grid, &VeskGrid::beforeEdit, this, [this](int, int, bool* cancel) {
        if (*cancel)
            return;
        if (!m_given && m_applies())
            showOnce();
        m_given = false;
    });
    connect(m_grid, &VeskGrid::clicked, this, [this](int row, int col) {
        // The release of a double click finds the editor open: the edit began already.
        if (row >= m_grid->fixedRows() && col >= m_grid->fixedCols() && !m_grid->isEditing() && !m_given &&
            m_applies())
            showOnce();
    });
    connect(m_grid, &VeskGrid::cellEntered, this, [this] {
        // A click says it when the button comes up, not while it is held.
        if (!m_pressed && !m_given && gridHasFocus() && m_applies())
            showOnce();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool inGrid = now && m_grid->isAncestorOf(now);
        // Leaving for another control of the window makes coming back a new entry; a message
        // box or a popup, windows of their own, take the focus only for a while.
        if (!inGrid && now && now->window() == m_grid->window() && old && m_grid->isAncestorOf(old))
            m_given = false;
        // The keyboard come to the grid without a click: by Tab from a control beside it (not
        // the focus passed on from a page that hid), or with the page shown.
        const Qt::FocusReason reason = std::exchange(m_enteredBy, Qt::NoFocusReason);
        const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        const bool shown = reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason;
        const bool fromOutside = old && !m_grid->isAncestorOf(old) && old->window() == m_grid->window();
        if (now == m_grid->view() && fromOutside && ((tabbed && old->isVisible()) || shown) && !m_given &&
            m_applies())
            showOnce();
    });
}

void GridNotice::showAfterEdit(const std::function<void()>& show)
{
    if (m_given)
        return;
    m_given = true;
    show();
}

void GridNotice::showOnce()
{
    m_given = true;
    m_show();
}

bool GridNotice::gridHasFocus() const
{
    // A window given back the keyboard by a closed message box may have no focus widget of
    // the application's yet while its own still takes the keys.
    const QWidget* active = QApplication::activeWindow();
    if (active && active != m_grid->window())
        return false;
    const QWidget* focus = m_grid->window()->focusWidget();
    return focus && m_grid->isAncestorOf(focus);
}

bool GridNotice::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == m_grid->view()->viewport())
            m_pressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_grid->view()->viewport())
            m_pressed = false;
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == m_grid->view())
            m_enteredBy = reason;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
