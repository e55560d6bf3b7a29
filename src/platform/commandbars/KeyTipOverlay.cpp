#include "platform/commandbars/KeyTipOverlay.h"

#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/RibbonWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>

namespace vesk {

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

void KeyTipOverlay::addTip(const QString& keys, QWidget* anchor, QWidget* target, int tabIndex)
{
    auto* label = new QLabel(keys, m_ribbon);
    label->setStyleSheet(QStringLiteral("background: #fffde1; border: 1px solid #767676; padding: 0 3px; "
                                        "font-size: 8pt; color: black;"));
    label->adjustSize();
    QPoint pos;
    if (tabIndex >= 0 && m_ribbon->tabBar()) {
        const QRect r = m_ribbon->tabBar()->tabRect(tabIndex);
        pos = m_ribbon->tabBar()->mapTo(m_ribbon, QPoint(r.center().x() - label->width() / 2, r.bottom() - 6));
    } else if (anchor) {
        pos = anchor->mapTo(m_ribbon, QPoint(anchor->width() / 2 - label->width() / 2, anchor->height() - 10));
    }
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
}

void KeyTipOverlay::showTabTips()
{
    hide();
    QTabBar* tabs = m_ribbon->tabBar();
    if (!tabs)
        return;
    if (auto* system = m_ribbon->findChild<QAbstractButton*>(QStringLiteral("SystemButton"))) {
        const QString key = system->property("keyTip").toString();
        if (!key.isEmpty())
            addTip(key, system, system, -1);
    }
    for (int i = 0; i < tabs->count(); ++i) {
        const QString key = CommandControl::accessLetter(tabs->tabText(i));
        if (!key.isEmpty())
            addTip(key, nullptr, nullptr, i);
    }
}

void KeyTipOverlay::showControlTips(int tab)
{
    hide();
    m_ribbon->setCurrentTab(tab);
    for (QWidget* w : m_ribbon->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->property("controlId").isValid())
            continue;
        QString keys;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            keys = CommandControl::accessLetter(b->text());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            keys = combo->property("keyTip").toString();
        if (!w->property("keyTip").toString().isEmpty())
            keys = w->property("keyTip").toString();
        if (!keys.isEmpty())
            addTip(keys, w, w, -1);
    }
}

bool KeyTipOverlay::typed(const QString& letter)
{
    m_typed += letter.toUpper();
    for (const Tip& t : std::as_const(m_tips)) {
        if (t.keys.compare(m_typed, Qt::CaseInsensitive) != 0)
            continue;
        if (t.tabIndex >= 0) {
            showControlTips(t.tabIndex);
            return true;
        }
        QPointer<QWidget> target = t.target;
        hide();
        if (auto* b = qobject_cast<QAbstractButton*>(target.data()))
            b->click();
        else if (target)
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    bool prefix = false;
    for (const Tip& t : std::as_const(m_tips))
        prefix = prefix || t.keys.startsWith(m_typed, Qt::CaseInsensitive);
    if (!prefix)
        m_typed.clear();
    return true;
}

bool KeyTipOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_ribbon->window())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        if (key->key() == Qt::Key_Alt) {
            m_altAlone = true;
            return false;
        }
        m_altAlone = false;
        if (!isShowing())
            return false;
        if (key->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
        if (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
            return typed(key->text());
        hide();
        return false;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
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
        if (isShowing())
            hide();
        return false;
    default:
        return false;
    }
}

} // namespace vesk
