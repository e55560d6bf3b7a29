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

// Where a notice inside a window waits while it is not shown.
constexpr QPoint OutOfView(-30000, -30000);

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
    : QWidget(parent, parent ? Qt::Widget : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("PopupControl"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Inside a window the notice stays shown, out of view beyond its owner's edge, and only
    // slides in: showing a child widget later asks the display where the mouse is.
    if (parent) {
        move(OutOfView);
        parent->installEventFilter(this);
    }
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

QRect PopupControl::area() const
{
    if (const QWidget* owner = parentWidget())
        return owner->rect();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QPoint PopupControl::shownPlace() const
{
    const QRect room = area();
    return QPoint(room.x() + room.width() - width() - 8, room.y() + room.height() - height() - 8);
}

void PopupControl::showPopup()
{
    const QPoint end = shownPlace();
    const QPoint start(end.x(), area().y() + area().height());
    m_showing = true;
    move(start);
    raise();
    if (isHidden())
        show();
    delete m_slide;
    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(m_animateDelay);
    m_slide->setStartValue(start);
    m_slide->setEndValue(end);
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
    if (m_showDelay > 0)
        m_hideTimer->start(m_showDelay);
}

void PopupControl::closePopup()
{
    m_hideTimer->stop();
    delete m_slide;
    m_showing = false;
    if (parentWidget())
        move(OutOfView);
    else
        hide();
}

bool PopupControl::eventFilter(QObject* watched, QEvent* event)
{
    // A notice inside a window keeps to its corner when the window changes size.
    if (m_showing && watched == parentWidget() && event->type() == QEvent::Resize) {
        delete m_slide;
        move(shownPlace());
    }
    return QWidget::eventFilter(watched, event);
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
    if (m_showing && m_showDelay > 0)
        m_hideTimer->start(m_showDelay);
}

} // namespace vesk
