/*
 * Paints a grid of colour swatches and emits colorPicked for the one chosen by mouse or keys.
 * palette() fixes the order of the colours, and cellRect turns an index into a place that both
 * painting and hit testing use, so the two always agree. Mouse and keys share m_hover as the
 * current swatch, with -1 for none.
 */
#include "platform/commandbars/ColorSelector.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vesk {

namespace {
constexpr int Columns = 10;
constexpr int Cell = 13;
constexpr int Gap = 2;
constexpr int Margin = 4;
} // namespace

ColorSelector::ColorSelector(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held and the highlight would not
    // follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // a menu holding it gives it the keys when it is reached
    setObjectName(QStringLiteral("ColorSelector"));
}

const QList<QColor>& ColorSelector::palette()
{
    // Built once, at the first call: 10 base colours, 4 rows of their shades and 10 standard
    // colours, 60 in all. cellRect counts on the standard ones starting at index 50.
    static const QList<QColor> colors = [] {
        QList<QColor> c;
        const char* base[] = {"#ffffff", "#000000", "#eeece1", "#1f497d", "#4f81bd",
                              "#c0504d", "#9bbb59", "#8064a2", "#4bacc6", "#f79646"};
        for (const char* b : base)
            c << QColor(QLatin1String(b));
        for (int shade = 1; shade <= 4; ++shade)
            for (const char* b : base) {
                const QColor col = QColor(QLatin1String(b));
                // Light colours are darkened and the others lightened: white, lightness 255, takes
                // darker(112) in the first shade row, while #1f497d, lightness 78, takes
                // lighter(130).
                c << (col.lightness() > 200 ? col.darker(100 + shade * 12) : col.lighter(100 + shade * 30));
            }
        const char* standard[] = {"#c00000", "#ff0000", "#ffc000", "#ffff00", "#92d050",
                                  "#00b050", "#00b0f0", "#0070c0", "#002060", "#7030a0"};
        for (const char* s : standard)
            c << QColor(QLatin1String(s));
        return c;
    }();
    return colors;
}

QSize ColorSelector::sizeHint() const
{
    const int rows = int((palette().size() + Columns - 1) / Columns);
    // 60 colours make 6 rows and a size of 158 x 102. The added Gap * 2 and the unused gap after
    // the last row make room for the Gap * 3 that cellRect puts above the standard colours.
    return {2 * Margin + Columns * (Cell + Gap), 2 * Margin + rows * (Cell + Gap) + Gap * 2};
}

QRect ColorSelector::cellRect(int index) const
{
    const int row = index / Columns;
    const int col = index % Columns;
    // Index 53 is row 5, column 3: x = 4 + 3 * 15 = 49, y = 4 + 5 * 15 + 6 = 85.
    const int extra = row >= 5 ? Gap * 3 : 0; // standard colours stand apart
    return {Margin + col * (Cell + Gap), Margin + row * (Cell + Gap) + extra, Cell, Cell};
}

int ColorSelector::indexAt(const QPoint& pos) const
{
    for (int i = 0; i < palette().size(); ++i)
        if (cellRect(i).contains(pos))
            return i;
    // The gaps and margins belong to no swatch.
    return -1;
}

void ColorSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < palette().size(); ++i) {
        const QRect r = cellRect(i);
        p.fillRect(r, palette().at(i));
        p.setPen(i == m_hover ? QColor(240, 140, 20) : QColor(160, 160, 160));
        // drawRect paints one pixel beyond the given width and height, so the outline is shrunk to
        // stay inside the cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void ColorSelector::mouseMoveEvent(QMouseEvent* event)
{
    const int i = indexAt(event->position().toPoint());
    if (i != m_hover) {
        m_hover = i;
        update();
    }
}

void ColorSelector::leaveEvent(QEvent*)
{
    m_hover = -1;
    update();
}

void ColorSelector::focusInEvent(QFocusEvent*)
{
    // A swatch already under the mouse stays the current one.
    if (m_hover < 0) {
        m_hover = 0;
        update();
    }
}

void ColorSelector::keyPressEvent(QKeyEvent* event)
{
    const int count = int(palette().size());
    // With no current swatch the keys act from the first, so Enter picks colour 0.
    const int current = std::max(m_hover, 0);
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        next = current % Columns > 0 ? current - 1 : -1;
        break;
    case Qt::Key_Right:
        next = current % Columns < Columns - 1 && current + 1 < count ? current + 1 : -1;
        break;
    case Qt::Key_Up:
        next = current >= Columns ? current - Columns : -1;
        break;
    case Qt::Key_Down:
        // Down from 45 goes to 55; from 55 it would be 65, past the 60 colours, so the key is
        // passed on.
        next = current + Columns < count ? current + Columns : -1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT colorPicked(palette().at(current));
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (next < 0) { // past the grid's edge: the menu's own entries
        event->ignore();
        return;
    }
    m_hover = next;
    update();
}

void ColorSelector::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the button is released decides, not m_hover; a release in a gap picks nothing.
    const int i = indexAt(event->position().toPoint());
    if (i >= 0)
        Q_EMIT colorPicked(palette().at(i));
}

} // namespace vesk
