#pragma once

#include <QStyleOptionViewItem>

class QPainter;
class QStyle;

namespace vesk::GridCellPainter {

// A grid cell drawn as the style draws an item-view cell, but with each text's layout kept
// for the next paint (the style lays a cell's text out three times on every paint) and the
// tick box drawn from a picture kept per look.

// Whether text() draws the cell's text: one line, no icon, no tick of the view's own.
bool paintsText(const QStyleOptionViewItem& option);
// The cell's background as the style fills it: selection, alternate rows.
void panel(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style);
// The text in the cell's colour and alignment, elided as the style elides it.
void text(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style);
// The focus frame of the current cell.
void focus(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style);
// The style's tick box in option.rect.
void checkIndicator(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style);

} // namespace vesk::GridCellPainter
