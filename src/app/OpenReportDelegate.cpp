/*
 * Draws a cell in two passes, the background through the style and then the kept text, and leaves
 * to the base class what does not suit that. paint() tests the cell first, takes the layout from
 * laidOut(), and uses its size for the last test, whether the text fits.
 */
#include "app/OpenReportDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace vesk {

namespace {
// Texts kept laid out; past it the ones kept are let go.
constexpr int KeptTexts = 4096;

// One line of plain text, the same however it is laid out.
bool isPlainLine(const QString& text)
{
    // Tab and newline fall below 0x20; Hebrew letters are DirR and Arabic ones DirAL, which would
    // run the line from the right.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return false;
    return true;
}
} // namespace

const QStaticText& OpenReportDelegate::laidOut(const QString& text, const QFont& font) const
{
    // The texts are keyed by their wording alone, so the layouts kept must all belong to one font,
    // and a new font empties the table. The reference returned holds only until the next call,
    // which may clear the table or grow it.
    if (font != m_font || m_texts.size() >= KeptTexts) {
        m_texts.clear();
        m_font = font;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        found = m_texts.insert(text, laid);
    }
    return *found;
}

void OpenReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QStyleOptionViewItem::ViewItemFeatures special =
        QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    if (opt.text.isEmpty() || (opt.features & special) || (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        opt.direction != Qt::LeftToRight || opt.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter) ||
        !isPlainLine(opt.text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The inset Qt's common style gives item text; with another one, text would jump sideways
    // between the two ways of painting.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(opt.text, opt.font);
    const QSizeF size = text.size();
    if (size.width() > textRect.width() || size.height() > textRect.height()) {
        QStyledItemDelegate::paint(painter, option, index); // cut short with an ellipsis
        return;
    }
    // The cell without its text, then the text where the style puts it.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    // Centred by whole pixels: a text 15.2 high counts as 16, and in a cell of 21 it starts (21 -
    // 16) / 2 = 2 below the top.
    const int top = textRect.top() + (textRect.height() - qCeil(size.height())) / 2;
    painter->drawStaticText(QPointF(textRect.left(), top), text);
    painter->restore();
}

} // namespace vesk
