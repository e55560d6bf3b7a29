#include "app/frmSplash2.h"

#include "platform/core/AppVersion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace vesk {

namespace {

constexpr int SplashWidth = 520;
constexpr int SplashHeight = 300;

QPixmap splashPicture()
{
    QPixmap picture(SplashWidth, SplashHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, SplashHeight);
    sky.setColorAt(0.0, QColor(18, 52, 96));
    sky.setColorAt(1.0, QColor(6, 22, 44));
    p.fillRect(picture.rect(), sky);

    // A shield with a tick: the assessor's seal.
    QPainterPath shield;
    shield.moveTo(70, 70);
    shield.lineTo(130, 50);
    shield.lineTo(190, 70);
    shield.cubicTo(190, 140, 160, 175, 130, 195);
    shield.cubicTo(100, 175, 70, 140, 70, 70);
    p.setPen(QPen(QColor(235, 190, 80), 4));
    p.setBrush(QColor(30, 80, 140));
    p.drawPath(shield);
    p.setPen(QPen(QColor(235, 190, 80), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({QPoint(100, 118), QPoint(123, 142), QPoint(162, 96)}));

    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"), 44, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(215, 55, 290, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VESK"));
    QFont sub(QStringLiteral("DejaVu Sans"), 12);
    p.setFont(sub);
    p.setPen(QColor(200, 215, 235));
    p.drawText(QRect(218, 125, 290, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Survey reports and loss assessment"));
    p.setPen(QPen(QColor(235, 190, 80), 2));
    p.drawLine(30, 225, SplashWidth - 30, 225);
    p.end();
    return picture;
}

} // namespace

QString frmSplash2::versionCaption(const AppVersion& version)
{
    return QStringLiteral("ENTERPRISE EDITION VERSION ") + versionText(version);
}

frmSplash2::frmSplash2(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_image1(new QLabel(this)), m_lblVersion(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSplash2"));
    setFixedSize(SplashWidth, SplashHeight);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(0, 0, SplashWidth, SplashHeight);
    m_image1->setPixmap(splashPicture());

    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(30, 238, SplashWidth - 60, 30);
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblVersion->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    m_lblVersion->setText(versionCaption(appVersion()));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace vesk
