#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>

#include <functional>
#include <optional>

namespace vesk {

// An icon whose pictures are made when it is first drawn or measured: one function makes the
// icon of the normal state, another (when given) the pictures of the disabled state, so that an
// icon nobody sees is never decoded. Every request goes to the icon made, as if it had been
// given from the start.
class DeferredIconEngine : public QIconEngine
{
public:
    using Maker = std::function<QIcon()>;
    DeferredIconEngine(Maker normal, Maker disabled);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    // The icon that answers for the mode, with the mode to ask it for.
    std::pair<const QIcon&, QIcon::Mode> made(QIcon::Mode mode);

    Maker m_makeNormal;
    Maker m_makeDisabled;
    std::optional<QIcon> m_normal;
    std::optional<QIcon> m_disabled;
};

} // namespace vesk
