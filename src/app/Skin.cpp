#include "app/Skin.h"

#include "platform/commandbars/RibbonLook.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QPalette>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace vesk {

void applySkin(QWidget& mainWindow)
{
    // A new style re-polishes every widget there is: set it only when it differs.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(223, 233, 245));
    p.setColor(QPalette::Button, QColor(232, 240, 250));
    p.setColor(QPalette::Highlight, QColor(51, 122, 204));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(241, 246, 252));
    if (p != QApplication::palette())
        QApplication::setPalette(p);
    mainWindow.setPalette(p);
}

void applyFrameLook(QMainWindow& mainWindow, const QString& styleName)
{
    const QString sheet = RibbonLook::forStyle(styleName).frameStyleSheet();
    // A sheet set again re-polishes the widget and its children: only a new one is set.
    const auto apply = [&sheet](QWidget* widget) {
        if (widget->styleSheet() != sheet)
            widget->setStyleSheet(sheet);
    };
    if (QStatusBar* bar = mainWindow.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        apply(bar);
    for (QDockWidget* dock : mainWindow.findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        apply(dock);
}

} // namespace vesk
