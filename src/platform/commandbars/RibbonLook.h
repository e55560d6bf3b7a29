#pragma once

#include <QColor>
#include <QString>

namespace vesk {

// The colours of one ribbon style ("" or "Blue", "Black", "Silver", "Aqua") and the style
// sheets drawn from them: the ribbon's own, and the one of the frame around it (status bar,
// docked panes). Every text colour is chosen by contrast with the colour it stands on.
struct RibbonLook
{
    QColor top;          // the row of the tabs
    QColor body;         // the groups of the chosen tab, and the selected tab
    QColor border;
    QColor groupCaption; // the caption strip under a group
    QColor hover;
    QColor checked;

    static RibbonLook forStyle(const QString& style);

    // Black or near-white, whichever reads better on the background.
    static QColor readableOn(const QColor& background);
    // The contrast ratio of two colours (1 to 21), by their relative luminance.
    static double contrast(const QColor& a, const QColor& b);

    QString ribbonStyleSheet() const;
    // The status bar's and the docked panes' title colours: the row of the tabs, its text,
    // the border, and the text of a disabled pane.
    struct FrameColors
    {
        QColor background;
        QColor text;
        QColor border;
        QColor disabledText;

        bool operator==(const FrameColors&) const = default;
    };
    FrameColors frameColors() const;
};

} // namespace vesk
