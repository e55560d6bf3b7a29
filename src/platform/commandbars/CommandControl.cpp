/*
 * Keeps the state of one control and raises changed() so that widgets can follow it. Many setters
 * return early when the value is the same, so setting an unchanged state again, as a regular
 * update may do, costs no signal. Those for key tip, width, height, style, right alignment,
 * drop-down bar and gallery items signal on each call. Running a control goes through its owner.
 */
#include "platform/commandbars/CommandControl.h"

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/CommandBars.h"

namespace vesk {

CommandControl::CommandControl(ControlKind kind, int id, const QString& caption, CommandBars* owner, QObject* parent)
    : QObject(parent), m_kind(kind), m_id(id), m_caption(caption), m_owner(owner)
{
}


void CommandControl::setId(int id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT changed();
}

void CommandControl::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    Q_EMIT changed();
}

void CommandControl::setTipText(const QString& text)
{
    if (m_tipText == text)
        return;
    m_tipText = text;
    Q_EMIT changed();
}

void CommandControl::setTooltipTitle(const QString& title)
{
    if (m_tooltipTitle == title)
        return;
    m_tooltipTitle = title;
    Q_EMIT changed();
}

QString CommandControl::keyTip() const
{
    return m_keyTip.isEmpty() ? accessLetter(m_caption) : m_keyTip;
}

// Looks for the first single "&" and skips each "&&" as a pair: "Cut && &Paste" passes over the
// pair and gives "P". The loop stops one short of the end, so a trailing "&" marks nothing.
QString CommandControl::accessLetter(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

void CommandControl::setKeyTip(const QString& keyTip)
{
    m_keyTip = keyTip;
    Q_EMIT changed();
}

void CommandControl::setBeginGroup(bool on)
{
    if (m_beginGroup == on)
        return;
    m_beginGroup = on;
    Q_EMIT changed();
}

void CommandControl::setWidth(int width)
{
    m_width = width;
    Q_EMIT changed();
}

void CommandControl::setHeight(int height)
{
    m_height = height;
    Q_EMIT changed();
}

void CommandControl::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT changed();
}

void CommandControl::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT changed();
}

void CommandControl::setStyle(int style)
{
    m_style = style;
    Q_EMIT changed();
}

void CommandControl::setCategory(const QString& category)
{
    // The one setter that raises no signal.
    m_category = category;
}

void CommandControl::setAlignRight(bool on)
{
    m_alignRight = on;
    Q_EMIT changed();
}

void CommandControl::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    Q_EMIT changed();
}

void CommandControl::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT changed();
}

void CommandControl::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    Q_EMIT changed();
}

CommandBar* CommandControl::commandBar() const
{
    // The pointer is guarded, so this answers null once the bar has been deleted.
    return m_commandBar.data();
}

void CommandControl::setCommandBar(CommandBar* bar)
{
    m_commandBar = bar;
    Q_EMIT changed();
}

void CommandControl::setItems(GalleryItems* items)
{
    m_items = items;
    Q_EMIT changed();
}

void CommandControl::execute()
{
    // Does nothing without an owner or while disabled. Visibility is not asked.
    if (m_owner && m_enabled)
        m_owner->execute(this);
}

// Copies the caption but drops single "&" marks and turns "&&" into one: "Cut && &Paste" gives
// "Cut & Paste". A trailing "&" is dropped.
QString CommandControl::plainCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&'), ++i;
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

} // namespace vesk
