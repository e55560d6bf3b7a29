#include "platform/ui/FocusReturn.h"

#include "platform/ui/FirstFieldFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace vesk {

namespace {

const char* const Watched = "focusReturn";

QTabWidget* tabsOfPage(QWidget& w)
{
    auto* stack = qobject_cast<QStackedWidget*>(w.parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

QMdiSubWindow* frameOfChild(QWidget& w)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    return frame && frame->widget() == &w && frame->mdiArea() ? frame : nullptr;
}

// A cell editor goes when its edit ends: its grid is what is remembered.
QWidget* keptFor(QWidget* w)
{
    for (QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up))
            return view;
    return w;
}

} // namespace

FocusReturn::FocusReturn(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusReturn::focusChanged);
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first. Tab passes over
    // tab strips, to the page's first field; a click or an access key turns the pages.
    if (event->type() == QEvent::Polish) {
        if (auto* bar = qobject_cast<QTabBar*>(watched);
            bar && qobject_cast<QTabWidget*>(bar->parentWidget()) && (bar->focusPolicy() & Qt::TabFocus))
            bar->setFocusPolicy(Qt::NoFocus);
        return false;
    }
    // Typing on a tab strip, whose arrows walk the tabs, goes to the page's first field, which
    // the keys then reach in order.
    if (event->type() == QEvent::KeyPress) {
        auto* bar = qobject_cast<QTabBar*>(watched);
        auto* tabs = bar ? qobject_cast<QTabWidget*>(bar->parentWidget()) : nullptr;
        if (!tabs || !tabs->currentWidget())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!typed && key->key() != Qt::Key_Down)
            return false;
        QWidget* field = FirstFieldFocus::firstTypingField(*tabs->currentWidget());
        if (!field)
            return false;
        field->setFocus(Qt::TabFocusReason);
        if (key->key() != Qt::Key_Down && QApplication::focusWidget())
            QCoreApplication::sendEvent(QApplication::focusWidget(), event);
        return true;
    }
    // The edit is kept before the editor's own reaction to losing the keyboard ends it.
    if (event->type() != QEvent::FocusOut || !watched->isWidgetType() ||
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        return false;
    auto* from = static_cast<QWidget*>(watched);
    QWidget* window = from;
    while (window && !window->isWindow() && !frameOfChild(*window))
        window = window->parentWidget();
    if (!window || window->isWindow())
        return false;
    // The keyboard leaves the window, or the editor is hidden as another window opening
    // changes this one (its focus falling on the next field for a moment).
    QWidget* now = QApplication::focusWidget();
    const bool leaves = !now || !window->isAncestorOf(now);
    if ((!leaves && from->isVisible()) || (now && now->isAncestorOf(from)))
        return false;
    if (OpenEdit::Reopen reopen = OpenEdit::keptFor(*from)) {
        m_leftWindow = window;
        m_leftEdit = std::move(reopen);
    }
    return false;
}

void FocusReturn::remember(QWidget& container, QWidget* widget)
{
    if (!m_last.contains(&container))
        connect(&container, &QObject::destroyed, this, [this, c = &container] { m_last.remove(c); });
    m_last.insert(&container, widget);
}

void FocusReturn::focusChanged(QWidget* old, QWidget* now)
{
    // A tab page remembers what had the keyboard as it leaves the page.
    if (old) {
        for (QWidget* w = old->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
            if (now && w->isAncestorOf(now))
                break;
            QTabWidget* tabs = tabsOfPage(*w);
            if (!tabs)
                continue;
            remember(*w, keptFor(old));
            if (!tabs->property(Watched).toBool()) {
                tabs->setProperty(Watched, true);
                connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int index) { pageShown(*tabs, index); });
            }
        }
    }
    // A child window remembers what has the keyboard once the event at hand is done, while
    // it is the active one: the focus Qt passes through windows as one opens or comes back,
    // there a moment, is no typist's.
    for (QWidget* w = now; w && !w->isWindow(); w = w->parentWidget()) {
        QMdiSubWindow* frame = frameOfChild(*w);
        if (!frame)
            continue;
        QTimer::singleShot(0, frame, [this, frame, window = QPointer<QWidget>(w), now = QPointer<QWidget>(now)] {
            if (window && now && QApplication::focusWidget() == now && frame->mdiArea() &&
                frame->mdiArea()->activeSubWindow() == frame) {
                remember(*window, keptFor(now));
                // The keyboard settled in the window another way than by its coming back:
                // the edit left stays ended.
                if (m_leftWindow == window) {
                    m_leftWindow = nullptr;
                    m_leftEdit = {};
                }
            }
        });
        if (!frame->property(Watched).toBool()) {
            frame->setProperty(Watched, true);
            connect(frame, &QMdiSubWindow::aboutToActivate, this, [this, frame] { frameComesBack(*frame); });
        }
        break;
    }
}

void FocusReturn::frameComesBack(QMdiSubWindow& frame)
{
    QWidget* window = frame.widget();
    const QPointer<QWidget> last = window ? m_last.value(window) : nullptr;
    OpenEdit::Reopen reopen;
    if (window && m_leftWindow == window) {
        reopen = std::exchange(m_leftEdit, {});
        m_leftWindow = nullptr;
    }
    if (!last)
        return;
    // After the frame's own focus handling, which follows the activation.
    QTimer::singleShot(0, &frame, [frame = &frame, last, reopen = std::move(reopen)] {
        if (!last || !frame->widget() || !frame->mdiArea() || frame->mdiArea()->activeSubWindow() != frame)
            return;
        giveBack(*frame->widget(), last);
        if (reopen)
            reopen();
    });
}

void FocusReturn::pageShown(QTabWidget& tabs, int index)
{
    QWidget* page = tabs.widget(index);
    if (!page)
        return;
    QWidget* focus = QApplication::focusWidget();
    // A box on the page that takes no typing is where the hidden page's focus fell back, not
    // a place the page chose.
    const bool placedOnPage = focus && page->isAncestorOf(focus) && FirstFieldFocus::isField(*focus);
    if (focus && (focus->window() != tabs.window() || placedOnPage || focus == tabs.tabBar()))
        return; // the keyboard is elsewhere, the page placed it itself, or the tabs are walked
    // A page shown for the first time: its first field, not whatever the hidden page's
    // focus fell back on (the report number, its text selected).
    if (!m_last.contains(page)) {
        if (QWidget* first = FirstFieldFocus::firstTypingField(*page))
            first->setFocus(Qt::OtherFocusReason);
        return;
    }
    giveBack(*page, m_last.value(page));
}

void FocusReturn::giveBack(QWidget& container, QWidget* last)
{
    // An editor laid over a grid and hidden since: the grid under it.
    while (last && last != &container && !last->isVisible())
        last = last->parentWidget();
    if (last && last != &container && container.isAncestorOf(last) && last->isEnabled() && !last->hasFocus())
        last->setFocus(Qt::OtherFocusReason);
}

} // namespace vesk
