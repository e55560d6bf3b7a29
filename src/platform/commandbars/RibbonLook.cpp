#include "platform/commandbars/RibbonLook.h"

#include "platform/commandbars/BarLook.h"

#include <cmath>

namespace vesk {

namespace {

double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

const QColor Dark(0x1e, 0x1e, 0x1e);
const QColor Light(0xf4, 0xf4, 0xf4);

} // namespace

RibbonLook RibbonLook::forStyle(const QString& style)
{
    const QColor hover("#ffe38f");
    const QColor checked("#ffd26a");
    switch (BarLook::styleCommand(style)) {
    case BarLook::StyleBlack:
        return {QColor("#353535"), QColor("#e6e7e9"), QColor("#6b6b6b"), QColor("#cfd1d4"), hover, checked};
    case BarLook::StyleSilver:
        return {QColor("#d9dce3"), QColor("#eef0f3"), QColor("#a9afb9"), QColor("#dfe2e8"), hover, checked};
    case BarLook::StyleAqua:
        return {QColor("#bfe3ee"), QColor("#e6f5f9"), QColor("#7fb7c9"), QColor("#cfeaf2"), hover, checked};
    default:
        return {QColor("#bfdbff"), QColor("#e3efff"), QColor("#8db2e3"), QColor("#c2d9f7"), hover, checked};
    }
}

double RibbonLook::contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor RibbonLook::readableOn(const QColor& background)
{
    return contrast(Dark, background) >= contrast(Light, background) ? Dark : Light;
}

QString RibbonLook::ribbonStyleSheet() const
{
    // The disabled colour is a mix of the text and its background, so it reads as greyed on both.
    const auto greyed = [](const QColor& text, const QColor& back) {
        return QColor((text.red() + 2 * back.red()) / 3, (text.green() + 2 * back.green()) / 3,
                      (text.blue() + 2 * back.blue()) / 3);
    };
    const QColor topText = readableOn(top);
    const QColor bodyText = readableOn(body);
    const QColor captionText = readableOn(groupCaption);
    const QColor hoverText = readableOn(hover);
    return QStringLiteral(
               "#RibbonTop { background: %1; }"
               "#RibbonPages { background: %2; border-top: 1px solid %3; border-bottom: 1px solid %3; }"
               "#RibbonTabs QTabBar::tab { color: %5; background: transparent; padding: 4px 12px; "
               "border: 1px solid transparent; margin-top: 2px; }"
               "#RibbonTabs QTabBar::tab:hover { color: %5; border: 1px solid %3; border-bottom-color: transparent; }"
               "#RibbonTabs QTabBar::tab:selected { color: %6; background: %2; border: 1px solid %3; "
               "border-bottom-color: %2; }"
               "#RibbonGroup { border: 1px solid %3; border-radius: 3px; background: qlineargradient(x1:0, "
               "y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 %2); }"
               "#RibbonGroupCaption { background: %4; border-top: 1px solid %3; }"
               "#RibbonGroupCaptionText { color: %7; }"
               "QToolButton { color: %6; border: 1px solid transparent; border-radius: 2px; padding: 1px; }"
               "#RibbonTop QToolButton { color: %5; }"
               "QToolButton:disabled { color: %8; }"
               "#RibbonTop QToolButton:disabled { color: %9; }"
               "QToolButton:hover { color: %10; background: %11; border: 1px solid #e3b430; }"
               "#RibbonTop QToolButton:hover { color: %10; }"
               "QToolButton:checked { color: %10; background: %12; border: 1px solid #c29b2b; }")
        .arg(hex(top), hex(body), hex(border), hex(groupCaption), hex(topText), hex(bodyText), hex(captionText),
             hex(greyed(bodyText, body)), hex(greyed(topText, top)))
        .arg(hex(hoverText), hex(hover), hex(checked));
}

RibbonLook::FrameColors RibbonLook::frameColors() const
{
    const QColor text = readableOn(top);
    return {top, text, border, text == Dark ? QColor(0x7a, 0x7a, 0x7a) : QColor(0x9a, 0x9a, 0x9a)};
}

} // namespace vesk
