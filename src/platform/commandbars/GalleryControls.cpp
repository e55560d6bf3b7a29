/*
 * Assembles controls together with the bars they drop down. addDropDown makes the bar and ties it
 * to its owner, and the combo and colour builders then fill that bar. The two item builders return
 * lists without a parent, meant for addGalleryCombo, which takes them over.
 */
#include "platform/commandbars/GalleryControls.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/GalleryItems.h"

#include <QFontDatabase>

namespace vesk {

// The link runs both ways: the bar is given its owner, and the owner its bar.
CommandBar* addDropDown(CommandBars& bars, CommandControl* owner, const QString& title, CommandBar::Kind kind)
{
    auto* bar = new CommandBar(kind, title, &bars, owner);
    owner->setCommandBar(bar);
    return bar;
}

GalleryItems* fontNameGalleryItems(int id)
{
    auto* names = new GalleryItems(id);
    names->setItemSize(0, 26);
    names->addLabel(QStringLiteral("Recently Used Fonts"));
    names->addItem(1, QStringLiteral("Arial"));
    names->addItem(2, QStringLiteral("Tahoma"));
    names->addLabel(QStringLiteral("All Fonts"));
    // Numbering starts again at 1, so a number can stand for both a recent font and an installed
    // one; the text tells them apart.
    int n = 1;
    for (const QString& family : QFontDatabase::families())
        names->addItem(n++, family);
    return names;
}

GalleryItems* fontSizeGalleryItems(int id)
{
    auto* sizes = new GalleryItems(id);
    sizes->setItemSize(0, 17);
    // The number is the size itself, so 11 is both the item's number and its caption.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        sizes->addItem(size, QString::number(size));
    return sizes;
}

CommandControl* addGalleryCombo(CommandBars& bars, CommandBar* bar, int id, const QString& caption, int width,
                                const QString& text, GalleryItems* items, int galleryWidth, int galleryHeight)
{
    items->setGallerySize(galleryWidth, galleryHeight);
    CommandControl* box = bar->addControl(ControlKind::ComboBox, id, caption);
    box->setWidth(width);
    box->setText(text);
    CommandBar* popup = addDropDown(bars, box, QStringLiteral("Combo Popup"), CommandBar::Kind::GalleryPopup);
    // The items go on this inner gallery and not on the box, so whoever needs them from the box
    // must go through its bar's first control. Both controls carry the same id.
    CommandControl* gallery = popup->addControl(ControlKind::Gallery, id, QString());
    gallery->setWidth(galleryWidth);
    gallery->setHeight(galleryHeight);
    // From here the gallery control owns the items and deletes them with itself, so one list must
    // not be passed to two combos.
    items->setParent(gallery);
    gallery->setItems(items);
    return box;
}

CommandControl* addColorPopup(CommandBars& bars, CommandBar* bar, int id, const QString& tooltipTitle,
                              const QString& tipText)
{
    CommandControl* color = bar->addControl(ControlKind::ColorPopup, id, QString());
    color->setStyle(2);
    color->setTooltipTitle(tooltipTitle);
    color->setTipText(tipText);
    CommandBar* colors = addDropDown(bars, color, QStringLiteral("Color Popup"));
    colors->setOption(true);
    CommandControl* automatic = colors->addControl(ControlKind::Button, 0, QStringLiteral("Auto"));
    automatic->setWidth(148);
    // The colour grid shares the pop-up's id, while the two buttons around it have id 0.
    colors->addControl(ControlKind::ColorSelector, id, QString());
    colors->addControl(ControlKind::Button, 0, QStringLiteral("More Colors..."))->setWidth(148);
    return color;
}

} // namespace vesk
