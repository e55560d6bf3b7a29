/*
 * Fills the reminder pop-up with a close mark, a heading, a message, an icon and the number of due
 * reminders at fixed pixel positions. The 2007 variant runs the 2003 layout and then changes only
 * the theme number.
 */
#include "app/DueReminders.h"

#include "app/CommandIcons.h"
#include "app/CommandIds.h"
#include "platform/commandbars/PopupControl.h"

namespace vesk {

namespace {

// Both corners belong to the rectangle, so 253, 3, 275, 19 is 23 pixels wide and 17 high.
QRect ltrb(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void SetOffice2003Theme(PopupControl& popup, int dueCount)
{
    // Emptying first lets the same pop-up be laid out again with a new count without doubling its
    // items.
    popup.removeAllItems();
    // The reference is used up before the next addItem, so it does not matter whether adding moves
    // the items already held.
    PopupControl::Item& close = popup.addItem(ltrb(253, 3, 275, 19), QStringLiteral("V"), QColor(200, 50, 0));
    close.font = QFont(QStringLiteral("Wingdings 2"), 13);
    close.id = Cmd::PopupCloseMark;
    popup.addItem(ltrb(50, 27, 200, 45), QStringLiteral("Reminder"));
    popup.addItem(ltrb(50, 45, 270, 65), QStringLiteral("Please Click This Message To Show Details "), QColor(0, 0, 255));
    popup.addIconItem(ltrb(12, 20, 12, 27), LoadIcon(QStringLiteral("res/Letter.ico"), 32, 32));
    popup.addItem(ltrb(50, 75, 300, 95), QString::number(dueCount) + QStringLiteral(" Unread Messages Wait For You. "),
                  QColor(255, 0, 0));
    popup.setTheme(2);
    popup.setPopupSize(QSize(270, 100));
}

void SetOffice2007Theme(PopupControl& popup, int dueCount)
{
    SetOffice2003Theme(popup, dueCount);
    // This has to follow the shared layout, which sets theme 2 itself.
    popup.setTheme(4);
}

} // namespace vesk
