/*
 * Adds a trailing button to a line edit and drops a popup calendar from it, opened by that button
 * or by keys caught in an event filter. Both routes end in show(), which builds the calendar on
 * first use, sets it to the date in the box and moves it to fit the box's screen. A chosen day
 * leaves only through the picked signal: the box's text is not written here, so the receiver has
 * to put the date in.
 */
#include "platform/grid/DateCalendar.h"

#include "platform/grid/GridDate.h"

#include <QAction>
#include <QCalendarWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace vesk {

namespace {

// The arrow a drop-down list shows, drawn by the style once: every window has its date boxes.
QIcon dropDownArrow(const QWidget& box)
{
    const int side = box.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, side, side);
    box.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &box);
    return QIcon(pixmap);
}

} // namespace

DateCalendar::DateCalendar(QLineEdit* box) : QObject(box), m_box(box)
{
    // Drawn from the first box and never deleted, so no pixmap is destroyed at exit after the
    // application object has gone.
    static const QIcon* const arrow = new QIcon(dropDownArrow(*box));
    QAction* button = box->addAction(*arrow, QLineEdit::TrailingPosition);
    connect(button, &QAction::triggered, this, &DateCalendar::show);
    box->installEventFilter(this);
}

void DateCalendar::show()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(m_box);
        m_calendar->setWindowFlags(Qt::Popup);
        // The popup is hidden before the signal goes out, so a receiver that shows a message or
        // moves the focus does not compete with it.
        const auto pick = [this](const QDate& date) {
            m_calendar->hide();
            Q_EMIT picked(date);
        };
        connect(m_calendar, &QCalendarWidget::clicked, this, pick);
        connect(m_calendar, &QCalendarWidget::activated, this, pick);
    }
    // The form without a shown date is used, so a day typed alone is not completed from a month
    // here.
    const QDate shown = parseTypedDate(m_box->text());
    m_calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    m_calendar->adjustSize();
    // Under the box, or above it where the screen ends first.
    QPoint at = m_box->mapToGlobal(m_box->rect().bottomLeft());
    if (const QScreen* screen = m_box->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + m_calendar->height() > room.bottom())
            at.setY(m_box->mapToGlobal(QPoint(0, 0)).y() - m_calendar->height());
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // forbids, when the calendar is wider than the screen. With a room from 0 to 1919 and a
        // calendar 300 wide, a box at 1800 gets its calendar at 1619.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - m_calendar->width())));
    }
    m_calendar->move(at);
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool DateCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F4 with Alt or Ctrl is left alone, since Alt+F4 closes the window.
        if ((key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) ||
            (key->key() == Qt::Key_F4 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))) {
            show();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
