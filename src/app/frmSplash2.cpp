/*
 * Builds the frameless start window, 520 by 300, which stays above other windows: a picture label
 * with a version label placed on the same area. The picture comes from the program folder or, if
 * it cannot be read, is replaced by a plain one, so the window comes up in either case.
 */
#include "app/frmSplash2.h"

#include "platform/commandbars/ImageHeader.h"
#include "platform/commandbars/ImageManager.h"
#include "platform/core/AppVersion.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace vesk {

namespace {

constexpr int SplashWidth = 520;
constexpr int SplashHeight = 300;

// The picture of the program folder's res; without it the window is its plain background.
QPixmap splashPicture()
{
    const QString file = programPath(QStringLiteral("res/splash.bmp"));
    QPixmap picture = QPixmap::fromImage(readImageFile(file));
    if (picture.isNull()) {
        logError(lcApp(), ImageManager::unreadable(file), QStringLiteral("Splash window"));
        // A null pixmap has no area to fill, so one of the window's size is made first.
        picture = QPixmap(SplashWidth, SplashHeight);
        picture.fill(QColor(12, 36, 70));
    }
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
    // Leaves a margin of 30 on both sides: the width is 520 - 60 = 460, so the right-aligned text
    // ends at 490.
    m_lblVersion->setGeometry(30, 238, SplashWidth - 60, 30);
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette white = m_lblVersion->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_lblVersion->setPalette(white);
    QFont bold = m_lblVersion->font();
    bold.setBold(true);
    m_lblVersion->setFont(bold);
    m_lblVersion->setText(versionCaption(appVersion()));

    // Centres the window in the area that taskbars leave free. For an area of 1920 by 1040 at the
    // origin, the centres (959, 519) and (259, 149) give the corner (700, 370). Without a screen
    // no position is set.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash2::paintEvent(QPaintEvent* event)
{
    // Set at the first paint event and not cleared here, so it tells a window that has been
    // painted from one merely asked to show.
    m_painted = true;
    QWidget::paintEvent(event);
}

} // namespace vesk
