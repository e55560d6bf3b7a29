/*
 * Sets the program's colours at two levels. applySkin() works on the whole application, its style
 * and palette, and repeats the palette on the main window. applyFrameLook() gives the status bar
 * and the docked panes a FrameLookStyle of their own in the colours of the named ribbon style.
 * Both can be called again, and they replace a style only when it differs.
 */
#include "app/Skin.h"

#include "app/FrameLookStyle.h"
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
    // Setting the application's palette notifies the widgets, so a repeated call with the same
    // colours skips it.
    if (p != QApplication::palette())
        QApplication::setPalette(p);
    mainWindow.setPalette(p);
}

void applyFrameLook(QMainWindow& mainWindow, const QString& styleName)
{
    const RibbonLook::FrameColors colors = RibbonLook::forStyle(styleName).frameColors();
    // The styles belong to the window, so that they outlive the bar and the panes they draw.
    const auto apply = [&colors, &mainWindow](QWidget* widget, bool textsInside) {
        // A widget without a style of its own returns the application's style here; the cast then
        // gives null, so that shared style is not deleted below.
        auto* current = qobject_cast<FrameLookStyle*>(widget->style());
        if (!current || !(current->colors() == colors)) {
            auto* look = new FrameLookStyle(colors);
            look->setParent(&mainWindow);
            widget->setStyle(look);
            // The old look goes only after the new one is in place, so the widget never draws with
            // a deleted style.
            if (current)
                current->deleteLater();
        }
        if (textsInside) {
            // The bar's own texts read on its background.
            QPalette p = widget->palette();
            p.setColor(QPalette::WindowText, colors.text);
            p.setColor(QPalette::Disabled, QPalette::WindowText, colors.disabledText);
            widget->setPalette(p);
        }
    };
    if (QStatusBar* bar = mainWindow.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        apply(bar, true);
    for (QDockWidget* dock : mainWindow.findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        apply(dock, false);
}

} // namespace vesk
