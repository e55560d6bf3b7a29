/*
 * Draws the 16 by 16 pixel icons of the formatting commands at run time, so no image files are
 * needed. The command id picks either a styled letter or a stack of lines; an id without a drawing
 * gets a null icon.
 */
#include "textservices/CommandIcons.h"

#include "textservices/RichTextCommandIds.h"

#include <QPainter>
#include <QPixmap>

namespace vesk {

namespace {

QIcon letter(const QString& text, bool bold, bool italic, bool underline)
{
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels, so it must be cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    p.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QIcon lines(Qt::Alignment alignment)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    const int widths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int x = alignment == Qt::AlignLeft ? 2 : alignment == Qt::AlignRight ? 14 - w : 8 - w / 2;
        p.drawLine(x, 3 + i * 3, x + w, 3 + i * 3);
    }
    return QIcon(pixmap);
}

} // namespace

QIcon drawnCommandIcon(int id)
{
    using namespace RichTextCommand;
    switch (id) {
    case Bold: return letter(QStringLiteral("B"), true, false, false);
    case Italic: return letter(QStringLiteral("I"), false, true, false);
    case Underline: return letter(QStringLiteral("U"), false, false, true);
    case AlignLeft: return lines(Qt::AlignLeft);
    case AlignCenter: return lines(Qt::AlignHCenter);
    case AlignRight: return lines(Qt::AlignRight);
    default: return {};
    }
}

} // namespace vesk
