/*
 * Turns a style name into fixed ribbon colours and derives the text colours from them. The helpers
 * compute a relative luminance, contrast puts two of them in a ratio, and readableOn uses that
 * ratio to pick Dark or Light, so a changed background brings a fitting text colour with it.
 */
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
    // The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 = 21, equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor RibbonLook::readableOn(const QColor& background)
{
    return contrast(Dark, background) >= contrast(Light, background) ? Dark : Light;
}

QColor RibbonLook::greyed(const QColor& text, const QColor& background)
{
    // One part text to two parts background, in whole numbers: a red of 30 on 227 gives (30 + 454)
    // / 3 = 161.
    return QColor((text.red() + 2 * background.red()) / 3, (text.green() + 2 * background.green()) / 3,
                  (text.blue() + 2 * background.blue()) / 3);
}

RibbonLook::FrameColors RibbonLook::frameColors() const
{
    const QColor text = readableOn(top);
    return {top, text, border, text == Dark ? QColor(0x7a, 0x7a, 0x7a) : QColor(0x9a, 0x9a, 0x9a)};
}

} // namespace vesk
