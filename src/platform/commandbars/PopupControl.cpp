#include "platform/commandbars/PopupControl.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace vesk {

namespace {

// "Wingdings 2" draws its "V" as a cross; where the font is missing the cross is drawn as such.
QString visibleText(const PopupControl::Item& item)
{
    if (item.font.family() == QLatin1String("Wingdings 2") &&
        !QFontDatabase::families().contains(QStringLiteral("Wingdings 2")) && item.text == QLatin1String("V"))
        return QString(QChar(0x2715));
    return item.text;
}

} // namespace

PopupControl::PopupControl(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("PopupControl"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &PopupControl::closePopup);
    resize(270, 100);
}

void PopupControl::removeAllItems()
{
    m_items.clear();
    update();
}

PopupControl::Item& PopupControl::addItem(const QRect& rect, const QString& text, const QColor& color)
{
    Item item;
    item.rect = rect;
    item.text = text;
    item.color = color;
    item.font = font();
    m_items.append(item);
    return m_items.last();
}

PopupControl::Item& PopupControl::addIconItem(const QRect& rect, const QIcon& icon)
{
    Item item;
    item.rect = rect;
    item.icon = icon;
    m_items.append(item);
    return m_items.last();
}

void PopupControl::setPopupSize(const QSize& size)
{
    // Every text shows whole on one line: its box reaches as far as it needs, and the pop-up
    // widens to hold it; the items standing at its right edge (the close mark) move along.
    constexpr int Margin = 8;
    int needed = size.width();
    for (Item& item : m_items) {
        if (!item.icon.isNull() || item.rect.left() >= size.width() - size.width() / 10)
            continue;
        const int right = item.rect.left() + QFontMetrics(item.font).horizontalAdvance(visibleText(item));
        item.rect.setRight(std::max(item.rect.right(), right));
        needed = std::max(needed, right + Margin);
    }
    const int grow = needed - size.width();
    for (Item& item : m_items) {
        if (item.icon.isNull() && item.rect.left() >= size.width() - size.width() / 10)
            item.rect.translate(grow, 0);
        else if (item.icon.isNull())
            item.rect.setRight(std::min(item.rect.right(), needed - Margin));
    }
    resize(needed, size.height());
    update();
}

void PopupControl::showPopup()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QPoint end(area.right() - width() - 8, area.bottom() - height() - 8);
    m_showing = true;
    show();
    auto* slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(m_animateDelay);
    slide->setStartValue(QPoint(end.x(), area.bottom()));
    slide->setEndValue(end);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    m_hideTimer->start(m_showDelay);
}

void PopupControl::closePopup()
{
    m_hideTimer->stop();
    m_showing = false;
    hide();
}

void PopupControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, height());
    if (m_theme == 4) {
        back.setColorAt(0, QColor(227, 239, 255));
        back.setColorAt(1, QColor(175, 210, 255));
    } else {
        back.setColorAt(0, QColor(255, 255, 255));
        back.setColorAt(1, QColor(214, 222, 236));
    }
    p.fillRect(rect(), back);
    p.setPen(QColor(101, 147, 207));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (const Item& item : m_items) {
        if (!item.icon.isNull()) {
            item.icon.paint(&p, QRect(item.rect.topLeft(), QSize(32, 32)));
            continue;
        }
        p.setFont(item.font);
        p.setPen(item.color.isValid() ? item.color : QColor(Qt::black));
        p.drawText(item.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, visibleText(item));
    }
}

void PopupControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        const Item& item = m_items.at(i);
        const QRect hit = item.icon.isNull() ? item.rect : QRect(item.rect.topLeft(), QSize(32, 32));
        if (hit.contains(pos)) {
            Q_EMIT itemClicked(item.id);
            return;
        }
    }
    Q_EMIT itemClicked(0);
}

void PopupControl::enterEvent(QEnterEvent*)
{
    m_hideTimer->stop();
}

void PopupControl::leaveEvent(QEvent*)
{
    if (m_showing)
        m_hideTimer->start(m_showDelay);
}

} // namespace vesk
