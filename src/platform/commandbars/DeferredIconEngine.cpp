/*
 * Puts off making an icon's pictures until Qt asks to draw or measure it, then passes the request
 * to an ordinary QIcon. Each request goes through made, which picks the normal or the greyed icon
 * and adds the pictures of the needed density if they are not there yet. The icons therefore grow
 * in place, and a clone starts with what has been made so far.
 */
#include "platform/commandbars/DeferredIconEngine.h"

#include <QPainter>

namespace vesk {

DeferredIconEngine::DeferredIconEngine(Maker normal, Maker disabled)
    : m_makeNormal(std::move(normal)), m_makeDisabled(std::move(disabled))
{
}

std::pair<const QIcon&, QIcon::Mode> DeferredIconEngine::made(QIcon::Mode mode, qreal scale)
{
    // The greyed pictures stand as the normal ones of an icon of their own.
    const bool greyed = mode == QIcon::Disabled && m_makeDisabled;
    Made& made = greyed ? m_disabled : m_normal;
    const int density = scale > 1.0 ? 2 : 1;
    // The flag is set before the maker runs, so each density is asked for once, even if it yields
    // no pictures. A scale of 1.25 or 1.5 counts as density 2.
    if (!std::exchange(made.density[density - 1], true))
        for (const QPixmap& p : (greyed ? m_makeDisabled : m_makeNormal)(density))
            made.icon.addPixmap(p);
    // Greyed pictures are asked for as Normal, or Qt would grey them a second time. Without a
    // disabled maker the mode passes through and Qt greys the normal pictures itself.
    return {made.icon, greyed ? QIcon::Normal : mode};
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const auto [icon, asked] = made(mode, scale);
    icon.paint(painter, rect, Qt::AlignCenter, asked, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const auto [icon, asked] = made(mode, 1.0);
    return icon.actualSize(size, asked, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const auto [icon, asked] = made(mode, 1.0);
    return icon.pixmap(size, 1.0, asked, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // The size comes in device pixels; the icon is asked in logical ones at the scale.
    const auto [icon, asked] = made(mode, scale);
    if (scale <= 1.0)
        return icon.pixmap(size, 1.0, asked, state);
    // At a scale of 1.5, a request for 48 device pixels becomes 32 logical ones.
    return icon.pixmap(QSize(qRound(size.width() / scale), qRound(size.height() / scale)), scale, asked, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    const auto [icon, asked] = made(mode, 1.0);
    return icon.availableSizes(asked, state);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

// The copy takes over the finished icons with their density flags, so it makes only the densities
// still absent.
QIconEngine* DeferredIconEngine::clone() const
{
    auto* copy = new DeferredIconEngine(m_makeNormal, m_makeDisabled);
    copy->m_normal = m_normal;
    copy->m_disabled = m_disabled;
    return copy;
}

bool DeferredIconEngine::isNull()
{
    // Made only for ids that have pictures; asking must not decode them.
    return (m_normal.density[0] || m_normal.density[1]) && m_normal.icon.isNull();
}

} // namespace vesk
