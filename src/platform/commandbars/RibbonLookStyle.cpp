/*
 * Draws tool buttons and tabs in the colours of a RibbonLook and leaves the rest to the style it
 * wraps. setLook stores the look with the text colours derived from it, and the draw functions
 * read those at each paint. Sizes and painting share the constants below: the room above a tab is
 * added in sizeFromContents and taken off again when its shape and label are drawn.
 */
#include "platform/commandbars/RibbonLookStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

namespace vesk {

namespace {

const QColor HoverEdge(0xe3, 0xb4, 0x30);
const QColor CheckedEdge(0xc2, 0x9b, 0x2b);
// Room the tabs keep above them, and around their texts.
constexpr int TabTopMargin = 2;
constexpr int TabHorizontalPadding = 12;
constexpr int TabVerticalPadding = 4;
// A button's border and padding around its picture and text.
constexpr int ButtonFrame = 7;

} // namespace

RibbonLookStyle::RibbonLookStyle(const RibbonLook& look)
{
    setLook(look);
}

void RibbonLookStyle::setLook(const RibbonLook& look)
{
    m_look = look;
    m_topText = look.topText();
    m_bodyText = look.bodyText();
    m_hoverText = look.hoverText();
}

// Reaches only the widgets that exist at the time of the call, so widgets built later need a call
// of their own. setStyle does not take ownership, so the style has to outlive the widgets it is
// set on.
void RibbonLookStyle::apply(QWidget* root)
{
    const auto set = [this](QWidget* w) {
        // Setting a style polishes the widget again, which is spared where it is already set.
        if (w->style() != this)
            w->setStyle(this);
    };
    set(root);
    for (QToolButton* button : root->findChildren<QToolButton*>())
        set(button);
    for (QTabBar* tabs : root->findChildren<QTabBar*>())
        set(tabs);
}

RibbonLookStyle* RibbonLookStyle::of(const QWidget* widget)
{
    // A widget without a style of its own reports the application's, so the cast fails there and
    // the search goes on to the parent.
    for (; widget; widget = widget->parentWidget())
        if (auto* look = qobject_cast<RibbonLookStyle*>(widget->style()))
            return look;
    return nullptr;
}

void RibbonLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonTool:
    case PE_IndicatorButtonDropDown: {
        // Flat, but under the mouse and when checked.
        const bool enabled = option->state & State_Enabled;
        const bool on = option->state & State_On;
        // A disabled button does not light up under the mouse, but it keeps its fill when checked.
        const bool hover = enabled && (option->state & (State_MouseOver | State_Sunken));
        if (!on && !hover)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(on ? CheckedEdge : HoverEdge);
        painter->setBrush(on ? m_look.checked : m_look.hover);
        // The half-pixel inset puts the one-pixel pen on pixel centres, so the antialiased edge
        // stays sharp and within the rectangle.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
        return;
    }
    // Drawn as nothing, or the wrapped style would add its own frame to the flat buttons and a
    // line under the tabs.
    case PE_FrameButtonTool:
    case PE_FrameTabBarBase:
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void RibbonLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (element == CE_ToolButtonLabel) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            const bool lit = (button->state & State_Enabled) && (button->state & (State_On | State_MouseOver | State_Sunken));
            if (lit) {
                // The option is const, so the text colour is changed in a copy. A disabled button
                // does not get here and keeps the greyed text of its palette.
                QStyleOptionToolButton shown = *button;
                shown.palette.setColor(QPalette::ButtonText, m_hoverText);
                QProxyStyle::drawControl(element, &shown, painter, widget);
                return;
            }
        }
    } else if (element == CE_TabBarTabShape) {
        // The chosen tab opens onto the groups below it; another shows its edges under the mouse.
        const QRect r = option->rect.adjusted(0, TabTopMargin, -1, 0);
        const bool selected = option->state & State_Selected;
        if (selected)
            painter->fillRect(r.adjusted(0, 0, 1, 0), m_look.body);
        if (selected || (option->state & State_MouseOver)) {
            // Left, top and right edges only; the bottom stays open towards the page.
            painter->save();
            painter->setPen(m_look.border);
            painter->drawLine(r.bottomLeft(), r.topLeft());
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->restore();
        }
        return;
    } else if (element == CE_TabBarTabLabel) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            QStyleOptionTab shown = *tab;
            // The label moves down by the same margin as the shape, so it stays centred in the
            // visible tab.
            shown.rect.adjust(0, TabTopMargin, 0, 0);
            shown.palette.setColor(QPalette::WindowText, (tab->state & State_Selected) ? m_bodyText : m_topText);
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize RibbonLookStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                        const QWidget* widget) const
{
    // The wrapped style is not asked, so its own padding does not come on top: contents of 16 by
    // 16 give a button of 23 by 23.
    if (type == CT_ToolButton)
        return contents + QSize(ButtonFrame, ButtonFrame);
    // A text of 40 by 16 gives a tab of 66 by 28: 24 + 2 more in width, 8 + 2 + 2 more in height.
    if (type == CT_TabBarTab)
        return contents + QSize(2 * TabHorizontalPadding + 2, 2 * TabVerticalPadding + 2 + TabTopMargin);
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int RibbonLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The tab bar adds these spaces to the text before it calls sizeFromContents, so values other
    // than zero would pad a tab twice; the zero shifts keep the label of a chosen tab in place.
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace vesk
