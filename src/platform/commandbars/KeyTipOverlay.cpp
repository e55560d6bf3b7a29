/*
 * Shows key tips over a ribbon and turns the keys typed into tab changes, clicks or focus. An
 * event filter on the application watches the ribbon's window: Alt pressed and released alone
 * opens the tips of the top level, and a tab's tip leads on to the tips of its commands. Both
 * levels gather candidates, have tips assigned and place a label for each, and typed matches the
 * letters against that list. hide drops the labels, the typed letters and the level together, so a
 * new level starts with it.
 */
#include "platform/commandbars/KeyTipOverlay.h"

#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/KeyTipAssigner.h"
#include "platform/commandbars/RibbonPage.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/ui/PageKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace vesk {

namespace {

// The property goes first, so a widget without text, or with an unsuitable one, can still name
// itself. A widget with neither gives an empty caption and gets its tip from the plain alphabet.
QString captionOf(const QWidget* w)
{
    if (w->property("keyTipCaption").isValid())
        return w->property("keyTipCaption").toString();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return QString(b->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return {};
}

// Only a wish: the assigner gives another tip when this one clashes with an earlier item's.
QString givenTip(const QWidget* w)
{
    const QString explicitTip = w->property("keyTip").toString();
    if (!explicitTip.isEmpty())
        return explicitTip;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return CommandControl::accessLetter(b->text());
    return {};
}

// Goes by the text and not the key code, so digits count and arrows or function keys, which bring
// no text, do not.
bool isLetterKey(const QKeyEvent* key)
{
    return !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
}

// The control of the window whose access key is Alt with the letter: a button, a caption's
// box or a page of a tab strip; it is run as its access key runs it. False when none is.
bool runAccessKey(QWidget* window, const QString& letter, bool run)
{
    const auto same = [&](const QString& caption) {
        return CommandControl::accessLetter(caption).compare(letter, Qt::CaseInsensitive) == 0;
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && same(b->text())) {
            // Without run the search changes nothing, so the same test can first ask whether a
            // control would answer. The first match wins: buttons, then captions, then tab pages.
            if (run) {
                b->setFocus(Qt::ShortcutFocusReason);
                b->click();
            }
            return true;
        }
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() && l->isVisible() && l->buddy()->isEnabled() && same(l->text())) {
            if (run)
                l->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    for (QTabWidget* t : window->findChildren<QTabWidget*>())
        for (int i = 0; t->isVisible() && i < t->count(); ++i)
            if (t->isTabVisible(i) && t->isTabEnabled(i) && same(t->tabText(i))) {
                if (run)
                    PageKeys::turnTo(*t, i);
                return true;
            }
    return false;
}

// Ctrl with Alt is left out, since AltGr arrives as that pair on Windows and types characters.
bool isAltLetter(const QKeyEvent* key)
{
    return (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier && isLetterKey(key);
}

} // namespace

// The filter sits on the application because the keys go to whichever widget has the focus, not to
// the ribbon.
KeyTipOverlay::KeyTipOverlay(RibbonWidget* ribbon) : QObject(ribbon), m_ribbon(ribbon)
{
    qApp->installEventFilter(this);
}

QStringList KeyTipOverlay::shownTips() const
{
    QStringList out;
    for (const Tip& t : m_tips)
        out << t.keys;
    return out;
}

QString KeyTipOverlay::tipOf(const QWidget* widget) const
{
    for (const Tip& t : m_tips)
        if (t.target == widget)
            return t.keys;
    return {};
}

// A tab has no widget of its own: it comes as a null target with its index, and other items come
// with index -1. The label is a child of the ribbon, so every position is mapped to the ribbon's
// coordinates.
void KeyTipOverlay::addTip(const QString& keys, QWidget* target, int tabIndex)
{
    auto* label = new QLabel(keys, m_ribbon);
    label->setObjectName(QStringLiteral("KeyTip"));
    const bool enabled = !target || target->isEnabled();
    label->setStyleSheet(QStringLiteral("background: #fffde1; border: 1px solid #767676; padding: 0 3px; "
                                        "color: %1;")
                             .arg(enabled ? QStringLiteral("black") : QStringLiteral("#9a9a9a")));
    label->adjustSize();
    QPoint pos;
    if (tabIndex >= 0 && m_ribbon->tabBar()) {
        const QRect r = m_ribbon->tabBar()->tabRect(tabIndex);
        // Centred on the tab, with the label's top 6 pixels above the tab's lower edge.
        pos = m_ribbon->tabBar()->mapTo(m_ribbon, QPoint(r.center().x() - label->width() / 2, r.bottom() - 6));
    } else if (target) {
        // Under a large button's caption; on a small button's image, so that its caption stays readable.
        auto* tool = qobject_cast<QToolButton*>(target);
        const bool beside = tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        // For a button with its text beside a 16-pixel icon this is 3 + 8 = 11, about the middle
        // of the image; otherwise it is the middle of the widget.
        const int x = beside ? 3 + tool->iconSize().width() / 2 : target->width() / 2;
        pos = target->mapTo(m_ribbon, QPoint(x - label->width() / 2, target->height() - label->height() / 2));
    }
    // The inner max keeps the upper bound from falling below 0 when the label is wider than the
    // ribbon; std::clamp needs its bounds in order.
    pos.setX(std::clamp(pos.x(), 0, std::max(0, m_ribbon->width() - label->width())));
    pos.setY(std::clamp(pos.y(), 0, std::max(0, m_ribbon->height() - label->height())));
    label->move(pos);
    label->show();
    label->raise();
    m_tips.append({keys, target, tabIndex, label});
}

void KeyTipOverlay::hide()
{
    for (const Tip& t : m_tips)
        delete t.label;
    m_tips.clear();
    m_typed.clear();
    m_level = Level::None;
}

// The lists run side by side, and the tips come back in the same order. A missing tab index reads
// as -1, so the command level can pass an empty list.
void KeyTipOverlay::showTips(const QList<Candidate>& candidates, const QList<int>& tabIndexes)
{
    QStringList captions, given;
    for (const Candidate& c : candidates) {
        captions << c.caption;
        given << c.given;
    }
    const QStringList tips = assignKeyTips(captions, given);
    for (int i = 0; i < candidates.size(); ++i)
        addTip(tips.at(i), candidates.at(i).widget, tabIndexes.value(i, -1));
}

void KeyTipOverlay::showTabTips()
{
    hide();
    QTabBar* tabs = m_ribbon->tabBar();
    QWidget* top = m_ribbon->topRow();
    if (!tabs || !top)
        return;
    QList<Candidate> candidates;
    QList<int> tabIndexes;
    // The system button joins only if it has a tip of its own; its tool tip serves as the caption.
    // It comes first, so its tip wins over a tab's or a button's.
    if (auto* system = top->findChild<QAbstractButton*>(QStringLiteral("SystemButton"))) {
        const QString key = system->property("keyTip").toString();
        if (!key.isEmpty()) {
            candidates.append({system, system->toolTip(), key});
            tabIndexes << -1;
        }
    }
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabEnabled(i))
            continue;
        candidates.append({nullptr, tabs->tabText(i), CommandControl::accessLetter(tabs->tabText(i))});
        tabIndexes << i;
    }
    // The quick-access buttons are numbered, as a desktop program does.
    int number = 0;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->property("controlId").isValid() || !w->isVisibleTo(top))
            continue;
        const bool quickAccess = w->property("quickAccess").toBool();
        // The numbers follow the order of the child widgets. A tenth button asks for "10", which
        // is refused while "1" is taken, and gets a tip from its caption or the alphabet.
        candidates.append({w, captionOf(w), quickAccess ? QString::number(++number) : givenTip(w)});
        tabIndexes << -1;
    }
    showTips(candidates, tabIndexes);
    // Set last, because the hide at the start resets the level.
    m_level = Level::Top;
}

void KeyTipOverlay::showCommandTips(int tab)
{
    hide();
    // The tab is turned first, so that currentPage is the page whose commands are gathered.
    // Without a page the tips stay closed.
    m_ribbon->setCurrentTab(tab);
    RibbonPage* page = m_ribbon->currentPage();
    if (!page)
        return;
    QList<Candidate> candidates;
    for (RibbonGroupBox* group : page->groups()) {
        // A collapsed group is reached through its button alone; the controls inside it get no
        // tips.
        if (QWidget* collapsed = group->collapsedButton()) {
            candidates.append({collapsed, captionOf(collapsed), QString()});
            continue;
        }
        for (QWidget* w : group->findChildren<QWidget*>())
            if (w->property("controlId").isValid() && w->isVisibleTo(page))
                candidates.append({w, captionOf(w), givenTip(w)});
    }
    showTips(candidates, {});
    m_level = Level::Commands;
}

// The child window with the focus comes first; when the focus is elsewhere, such as on the ribbon,
// the active one of the MDI area is used. Null when there is none.
QWidget* KeyTipOverlay::activeChild() const
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub->widget();
    auto* area = m_ribbon->window()->findChild<QMdiArea*>();
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

bool KeyTipOverlay::childAccessKey(const QString& letter, bool run) const
{
    QWidget* child = activeChild();
    return child && child->isEnabled() && runAccessKey(child, letter, run);
}

// The result is -1 while the ribbon is hidden, so its letters are then left to others.
int KeyTipOverlay::tabOfLetter(const QString& letter) const
{
    QTabBar* tabs = m_ribbon->isVisible() ? m_ribbon->tabBar() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->isTabEnabled(i) && CommandControl::accessLetter(tabs->tabText(i)).compare(letter, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool KeyTipOverlay::typed(const QString& letter)
{
    // Letters add up over several key presses: "F" and then "A" are compared as "FA".
    m_typed += letter.toUpper();
    for (const Tip& t : std::as_const(m_tips)) {
        // A full match can act at once: no tip is the start of another, so no longer one can be
        // meant.
        if (t.keys.compare(m_typed, Qt::CaseInsensitive) != 0)
            continue;
        if (t.tabIndex >= 0) {
            // This replaces the list that the loop runs over, so the method must return right
            // after it.
            showCommandTips(t.tabIndex);
            return true;
        }
        // Copied before hide, which clears the list that t belongs to. The pointer turns null if
        // the widget is deleted meanwhile.
        QPointer<QWidget> target = t.target;
        // A disabled command still has a tip, drawn grey; typing it only starts the letters afresh
        // and leaves the tips open.
        if (target && !target->isEnabled()) {
            m_typed.clear();
            return true;
        }
        hide();
        auto* tool = qobject_cast<QToolButton*>(target.data());
        if (tool && tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
            QTimer::singleShot(0, tool, &QToolButton::showMenu); // a menu opens after this key
        else if (auto* b = qobject_cast<QAbstractButton*>(target.data()))
            b->click();
        else if (target)
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    bool prefix = false;
    for (const Tip& t : std::as_const(m_tips))
        prefix = prefix || t.keys.startsWith(m_typed, Qt::CaseInsensitive);
    // Letters that begin no tip are forgotten, so a mistyped key does not spoil the next one. The
    // key is still swallowed, as the tips are open.
    if (!prefix)
        m_typed.clear();
    return true;
}

// True means that the key is used up and its receiver does not see it.
bool KeyTipOverlay::keyPressed(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Alt) {
        // Only a note: the tips open on the release, if no other key, click or change of window
        // has come between.
        m_altAlone = true;
        return false;
    }
    m_altAlone = false;
    // The active child window's own access keys come first; they close tips still showing.
    if (isAltLetter(key) && childAccessKey(key->text(), false)) {
        hide();
        childAccessKey(key->text(), true);
        return true;
    }
    if (isAltLetter(key)) {
        const int tab = tabOfLetter(key->text());
        if (tab >= 0) {
            showCommandTips(tab);
            return true;
        }
    }
    if (!isShowing())
        return false;
    if (key->key() == Qt::Key_Escape) {
        // Escape goes back one level: from the commands to the tabs, and from there it closes the
        // tips.
        if (m_level == Level::Commands)
            showTabTips();
        else
            hide();
        return true;
    }
    if (isLetterKey(key))
        return typed(key->text());
    // Other keys, such as an arrow, close the tips and still reach their receiver.
    hide();
    return false;
}

bool KeyTipOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at before the receiver, which
    // may be any object of any library.
    const auto inRibbonWindow = [&] {
        // The test for a widget must come before the cast, as the receiver may be no widget at
        // all.
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_ribbon->window();
    };
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        if (!inRibbonWindow())
            return false;
        // Alt with a tab's letter, and every letter while tips show, belong to the key tips.
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that a shortcut takes never reaches the key press: Alt was not pressed alone.
        if (key->key() != Qt::Key_Alt)
            m_altAlone = false;
        // This only asks, with run false; the key press that follows does the work. Acting here as
        // well would run the control twice.
        const bool altLetter =
            isAltLetter(key) && (childAccessKey(key->text(), false) || tabOfLetter(key->text()) >= 0);
        if (altLetter || (isShowing() && (isLetterKey(key) || key->key() == Qt::Key_Escape))) {
            // Accepting tells Qt that the key is wanted as a plain key press, so no shortcut takes
            // it.
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        if (!inRibbonWindow())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        return keyPressed(key);
    }
    case QEvent::KeyRelease: {
        if (!inRibbonWindow())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt alone toggles: it closes tips of either level and otherwise opens the top one.
        if (key->key() == Qt::Key_Alt && m_altAlone && !key->isAutoRepeat()) {
            m_altAlone = false;
            if (isShowing())
                hide();
            else
                showTabTips();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (!inRibbonWindow())
            return false;
        // A click anywhere in the window closes the tips. The other two kinds count only for the
        // window itself, since child widgets get hide events of their own while it stays open.
        if (isShowing() && (event->type() == QEvent::MouseButtonPress || watched == m_ribbon->window()))
            hide();
        // After Alt with a click, or a switch to another window with Alt held, the release must
        // not open the tips.
        m_altAlone = false;
        return false;
    default:
        return false;
    }
}

} // namespace vesk
