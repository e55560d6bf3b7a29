#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace vesk {

// An icon whose pictures are made when it is first drawn or measured: one function makes the
// pictures of the normal state, another (when given) those of the disabled state, so that an
// icon nobody sees is never decoded. They are asked for one pixel density at a time (1, or 2
// for a scale above 1), as it is first needed: a screen of one density never decodes the
// other's files. Every request goes to the icon made, as if it had been given from the start.
class DeferredIconEngine : public QIconEngine
{
public:
    using Maker = std::function<QList<QPixmap>(int density)>;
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
    // The pictures of one state, made so far for densities 1 and 2.
    struct Made
    {
        QIcon icon;
        bool density[2] = {false, false};
    };

    // The icon that answers for the mode with the density's pictures, and the mode to ask it for.
    std::pair<const QIcon&, QIcon::Mode> made(QIcon::Mode mode, qreal scale);

    Maker m_makeNormal;
    Maker m_makeDisabled;
    Made m_normal;
    Made m_disabled;
};

} // namespace vesk
