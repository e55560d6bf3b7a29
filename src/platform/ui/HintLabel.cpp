/*
 * Paints one line of text, cut with an ellipsis to the current width. Both size hints come from
 * the font alone, so a new text needs only a repaint and no new layout.
 */
#include "platform/ui/HintLabel.h"

#include <QPainter>

namespace vesk {

namespace {

constexpr int Margin = 2;

} // namespace

HintLabel::HintLabel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

HintLabel::HintLabel(const QString& text, QWidget* parent) : HintLabel(parent)
{
    m_text = text;
}

void HintLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    // No updateGeometry() here: it would make the parent lay itself out again at each change of
    // hint.
    m_text = text;
    update();
}

QSize HintLabel::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 30, fontMetrics().height() + 2 * Margin};
}

QSize HintLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().height() + 2 * Margin};
}

void HintLabel::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect room = contentsRect().adjusted(Margin, 0, -Margin, 0);
    // Elided at each paint, so a resize shows more or less of the text while text() stays whole.
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(m_text, Qt::ElideRight, room.width()));
}

} // namespace vesk
