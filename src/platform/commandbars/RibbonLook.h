#pragma once

#include <QColor>
#include <QString>

namespace vesk {

// The colours of one ribbon style ("" or "Blue", "Black", "Silver", "Aqua"): the ribbon's own
// and those of the frame around it (status bar, docked panes). Every text colour is chosen
// by contrast with the colour it stands on.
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

    QColor topText() const { return readableOn(top); }
    QColor bodyText() const { return readableOn(body); }
    QColor captionText() const { return readableOn(groupCaption); }
    QColor hoverText() const { return readableOn(hover); }
    // The text of a disabled control: a mix of its text and its background, so that it reads
    // as greyed on both.
    static QColor greyed(const QColor& text, const QColor& background);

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
