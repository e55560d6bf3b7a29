#include "platform/ui/PageKeys.h"

#include "platform/ui/FirstFieldFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace vesk {

namespace {

QTabWidget* stripOfPage(const QWidget& w)
{
    auto* stack = qobject_cast<QStackedWidget*>(w.parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

bool canShow(const QTabWidget& tabs, int index)
{
    return tabs.isTabVisible(index) && tabs.isTabEnabled(index);
}

// The page after (or before) the current one that can be shown, round the strip; -1 when none.
int nextPage(const QTabWidget& tabs, int step)
{
    const int count = tabs.count();
    for (int i = 1; i < count; ++i) {
        const int index = ((tabs.currentIndex() + step * i) % count + count) % count;
        if (canShow(tabs, index))
            return index;
    }
    return -1;
}

// The innermost strip around the widget with another page to turn to.
QTabWidget* stripToTurn(QWidget* from, int step)
{
    bool onAPage = false;
    for (QWidget* w = from; w && !w->isWindow(); w = w->parentWidget()) {
        QTabWidget* tabs = stripOfPage(*w);
        if (!tabs && qobject_cast<QTabBar*>(w))
            tabs = qobject_cast<QTabWidget*>(w->parentWidget());
        if (tabs && nextPage(*tabs, step) >= 0)
            return tabs;
        onAPage = onAPage || tabs != nullptr;
    }
    if (onAPage)
        return nullptr;
    // A box on no page, beside a strip (a report's number above its tabs): the strip nearest
    // around it, when it is the only one there.
    // The search ends at the box's own window: another child window's strip is not its.
    for (QWidget* w = from ? from->parentWidget() : nullptr;
         w && !qobject_cast<QMdiSubWindow*>(w) && !qobject_cast<QMdiArea*>(w); w = w->parentWidget()) {
        QTabWidget* only = nullptr;
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            bool nested = false;
            for (QWidget* up = tabs->parentWidget(); up && up != w && !nested; up = up->parentWidget())
                nested = stripOfPage(*up) != nullptr;
            if (nested || !tabs->isVisible())
                continue;
            if (only)
                return nullptr;
            only = tabs;
        }
        if (only)
            return nextPage(*only, step) >= 0 ? only : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

int pageStep(const QKeyEvent& key)
{
    if (key.modifiers() != Qt::ControlModifier)
        return 0;
    if (key.key() == Qt::Key_PageDown)
        return 1;
    if (key.key() == Qt::Key_PageUp)
        return -1;
    return 0;
}

} // namespace

PageKeys::PageKeys(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

void PageKeys::turnTo(QTabWidget& tabs, int index)
{
    if (index < 0 || index >= tabs.count() || !canShow(tabs, index))
        return;
    // The page shown already, with the keyboard in it: the keyboard stays where it is.
    if (QWidget* focus = QApplication::focusWidget();
        index == tabs.currentIndex() && focus && tabs.currentWidget()->isAncestorOf(focus))
        return;
    // The keyboard leaves the page first, so that the page shown places it, not the strip's
    // hiding of the page it leaves (whatever field comes next: the report number).
    if (QWidget* focus = QApplication::focusWidget(); focus && tabs.isAncestorOf(focus))
        focus->clearFocus();
    tabs.setCurrentIndex(index);
    QWidget* page = tabs.currentWidget();
    QWidget* focus = QApplication::focusWidget();
    if (!page || (focus && (page->isAncestorOf(focus) || focus->window() != tabs.window())))
        return;
    // A page no one placed the keyboard in: its first field, else the page, whose keys reach the strip.
    if (QWidget* first = FirstFieldFocus::firstField(*page))
        first->setFocus(Qt::TabFocusReason);
    else
        page->setFocus(Qt::TabFocusReason);
}

bool PageKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    if (event->type() == QEvent::Shortcut) {
        // A tab's access key, met by Qt's shortcuts (a dialog's strip).
        auto* bar = qobject_cast<QTabBar*>(watched);
        auto* tabs = bar ? qobject_cast<QTabWidget*>(bar->parentWidget()) : nullptr;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!tabs || shortcut->isAmbiguous())
            return false;
        for (int i = 0; i < tabs->count(); ++i)
            if (QKeySequence::mnemonic(tabs->tabText(i)) == shortcut->key()) {
                turnTo(*tabs, i);
                return true;
            }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // From whatever box has the keyboard, before the box takes the key as its own.
    if (const int step = pageStep(*key); step != 0) {
        QWidget* focus = QApplication::focusWidget();
        if (watched != focus)
            return false;
        QTabWidget* tabs = stripToTurn(focus, step);
        if (!tabs)
            return false;
        turnTo(*tabs, nextPage(*tabs, step));
        return true;
    }
    // Ctrl+Tab that no box took reaches the strip, which turns its page so.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
        auto* tabs = qobject_cast<QTabWidget*>(watched);
        const int step = (key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier)) ? -1 : 1;
        if (!tabs || nextPage(*tabs, step) < 0)
            return false;
        turnTo(*tabs, nextPage(*tabs, step));
        return true;
    }
    return false;
}

} // namespace vesk
