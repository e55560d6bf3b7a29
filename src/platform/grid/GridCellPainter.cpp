/*
 * Paints an item-view cell in separate steps (background, text, focus frame, tick box) and keeps
 * the costly results between paints. Text layouts are found again by font, direction and string,
 * tick pictures by the values in TickLook. Both stores sit in one object made on first use and
 * deleted when the application ends. They are shared by all callers without a lock, so painting
 * has to stay on one thread. A caller asks paintsText() before text(), which itself does not check
 * for wrapping, icons or line breaks.
 */
#include "platform/grid/GridCellPainter.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyle>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace vesk::GridCellPainter {

namespace {

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The text's room in the cell, as the style leaves it.
QRect textRect(const QStyleOptionViewItem& option, const QStyle* style)
{
    // One pixel more than the focus frame's margin on either side: with a margin of 2, a cell 100
    // wide leaves 94 for the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return option.rect.adjusted(margin, 0, -margin, 0);
}

// What a tick box's picture depends on.
struct TickLook
{
    // Holds only the state bits checkIndicator() lets through; any other bit would fill the store
    // with equal pictures.
    uint state;
    QSize size;
    qint64 palette;
    qreal ratio;
    // Only compared, never followed.
    const QStyle* style;

    bool operator==(const TickLook& other) const
    {
        return state == other.state && size == other.size && palette == other.palette && ratio == other.ratio &&
               style == other.style;
    }
};

// Cell texts laid out once per font, and the last shortened form of each: a grid repaints
// the same texts on every scroll, commit and reload. Past the limit the texts of that font
// start anew.
class KeptTexts
{
public:
    // One text's full layout and a single shortened one, for the last width and elide mode asked.
    // Two columns of different widths showing the same long text therefore replace each other's
    // shortened form.
    struct Laid
    {
        QStaticText full;
        int shortWidth = -1;
        Qt::TextElideMode shortMode = Qt::ElideNone;
        QStaticText shortened;
    };

    // The reference points into the hash and holds only until the next call, which may insert,
    // clear or drop the whole table.
    Laid& laidOut(const QString& text, const QFont& font, Qt::LayoutDirection direction)
    {
        Texts& texts = textsOf(font, direction);
        auto it = texts.find(text);
        if (it == texts.end()) {
            if (texts.size() >= Limit)
                texts.clear();
            Laid laid;
            laid.full = prepared(text, font, direction);
            it = texts.insert(text, laid);
        }
        return it.value();
    }

    static QStaticText prepared(const QString& text, const QFont& font, Qt::LayoutDirection direction)
    {
        QStaticText laid(text);
        // Without this, a cell text that looks like markup would be laid out as rich text.
        laid.setTextFormat(Qt::PlainText);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(direction);
        laid.setTextOption(option);
        // Lays the text out now, so that size() is measured in this font; text() sets the same
        // font on the painter, which lets the layout be reused when drawing.
        laid.prepare(QTransform(), font);
        return laid;
    }

private:
    using Texts = QHash<QString, Laid>;
    static constexpr qsizetype Limit = 4096;

    Texts& textsOf(const QFont& font, Qt::LayoutDirection direction)
    {
        for (auto& [f, d, texts] : m_fonts)
            if (d == direction && f == font)
                return texts;
        // A seventeenth pair of font and direction drops the tables of all the others, which keeps
        // the linear search above short.
        if (m_fonts.size() >= 16)
            m_fonts.clear();
        m_fonts.push_back({font, direction, {}});
        return std::get<2>(m_fonts.back());
    }

    std::vector<std::tuple<QFont, Qt::LayoutDirection, Texts>> m_fonts;
};

using KeptTicks = std::vector<std::pair<TickLook, QPixmap>>;

// What is kept goes with the application, before the fonts and pixmaps it holds.
struct Kept
{
    KeptTexts texts;
    KeptTicks ticks;
};

// The pointer is reached through a function so that kept() and the clean-up routine work on the
// same one.
Kept*& keptPointer()
{
    static Kept* kept = nullptr;
    return kept;
}

Kept& kept()
{
    Kept*& k = keptPointer();
    if (!k) {
        k = new Kept;
        // Runs when the application object is destroyed. The pointer is set to null as the object
        // is deleted, so a later call to kept() makes a new store and registers its clean-up
        // again.
        qAddPostRoutine([] { delete std::exchange(keptPointer(), nullptr); });
    }
    return *k;
}

KeptTexts& keptTexts()
{
    return kept().texts;
}

} // namespace

bool paintsText(const QStyleOptionViewItem& option)
{
    constexpr auto others = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration |
                            QStyleOptionViewItem::HasCheckIndicator;
    // A line break rules the text out because text() shortens and places it as a single line.
    return !(option.features & others) && !option.text.contains(u'\n');
}

void panel(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style)
{
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
}

void text(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style)
{
    if (option.text.isEmpty())
        return;
    const QPalette::ColorGroup group = colorGroup(option);
    const QRect room = textRect(option, style);
    painter->save();
    // Intersected with the painter's own clip, so a partial repaint keeps its limits and a text
    // taller than the row stays out of its neighbours.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    // The pen set here also colours the text below, so a cell in this state has the plain text
    // colour even when selected. The rectangle is one pixel smaller because drawRect's outline
    // reaches one pixel past the given width and height.
    if (option.state & QStyle::State_Editing) {
        painter->setPen(option.palette.color(group, QPalette::Text));
        painter->drawRect(room.adjusted(0, 0, -1, -1));
    }
    painter->setFont(option.font);
    // Swaps left and right for a right-to-left cell, so the tests below can take them literally.
    const Qt::Alignment align = QStyle::visualAlignment(option.direction, option.displayAlignment);
    KeptTexts::Laid& laid = keptTexts().laidOut(option.text, option.font, option.direction);
    const QStaticText* shown = &laid.full;
    if (laid.full.size().width() > room.width()) {
        // Too wide: shortened as the style shortens it.
        if (laid.shortWidth != room.width() || laid.shortMode != option.textElideMode) {
            // Text, font and direction are fixed by the kept entry, so width and elide mode are
            // all that can make the shortened form stale.
            laid.shortened = KeptTexts::prepared(option.fontMetrics.elidedText(option.text, option.textElideMode, room.width()),
                                                 option.font, option.direction);
            laid.shortWidth = room.width();
            laid.shortMode = option.textElideMode;
        }
        shown = &laid.shortened;
    }
    const QSizeF size = shown->size();
    // In a room 94 wide, a text of 40 starts 54 in when right-aligned and 27 in when centred. Left
    // plus width is used since QRect::right() is one pixel less.
    qreal left = room.left();
    if (align & Qt::AlignRight)
        left = room.left() + room.width() - size.width();
    else if (align & Qt::AlignHCenter)
        left = room.left() + (room.width() - size.width()) / 2;
    qreal top = room.top();
    if (align & Qt::AlignVCenter)
        top += (room.height() - size.height()) / 2;
    else if (align & Qt::AlignBottom)
        top += room.height() - size.height();
    painter->drawStaticText(QPointF(left, top), *shown);
    painter->restore();
}

void focus(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style)
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect frame;
    // Only the base part is assigned: the two option types share no more than that.
    frame.QStyleOption::operator=(option);
    frame.rect = option.rect;
    // Some styles draw the frame only after the focus was moved by keyboard; the flag makes it
    // show however the cell was reached.
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    frame.backgroundColor = option.palette.color(
        colorGroup(option), option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, option.widget);
}

void checkIndicator(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style)
{
    constexpr auto looks = QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_Enabled |
                           QStyle::State_Active | QStyle::State_MouseOver | QStyle::State_Sunken |
                           QStyle::State_Selected;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const TickLook look{uint(option.state & looks), option.rect.size(), option.palette.cacheKey(), ratio, style};
    KeptTicks& ticks = kept().ticks;
    auto it = std::find_if(ticks.begin(), ticks.end(), [&](const auto& entry) { return entry.first == look; });
    if (it == ticks.end()) {
        if (ticks.size() >= 64)
            ticks.clear(); // palettes or styles changed many times
        // Sized in device pixels: a 16 by 16 box at a ratio of 1.5 gets a 24 by 24 picture, which
        // still draws as 16 by 16.
        QPixmap picture(option.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        // The picture holds the box alone, so the copy is moved to the origin; the cell's place
        // counts only in the final drawPixmap.
        QStyleOptionViewItem at = option;
        at.rect.moveTopLeft(QPoint(0, 0));
        QPainter p(&picture);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &at, &p, option.widget);
        // Ended before the picture is copied into the list, as a pixmap should not be copied while
        // it is being painted on.
        p.end();
        ticks.emplace_back(look, picture);
        // Adding an entry may move the vector's storage, so the iterator is taken anew.
        it = ticks.end() - 1;
    }
    painter->drawPixmap(option.rect.topLeft(), it->second);
}

} // namespace vesk::GridCellPainter
