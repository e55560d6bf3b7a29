#pragma once

#include "platform/commandbars/CommandBar.h"

namespace vesk {

class CommandBars;
class GalleryItems;

// Builders of the controls that several windows' bars hold alike.

// The bar that a pop-up, split button or combo box drops down.
CommandBar* addDropDown(CommandBars& bars, CommandControl* owner, const QString& title = QString(),
                        CommandBar::Kind kind = CommandBar::Kind::Popup);

// The font-name items: "Recently Used Fonts" with Arial and Tahoma, then "All Fonts" with
// every font installed for the screen, numbered from 1; rows 26 high.
GalleryItems* fontNameGalleryItems(int id);
// The font-size items 8 to 72, each numbered by its size; rows 17 high.
GalleryItems* fontSizeGalleryItems(int id);

// A combo box whose drop-down is a "Combo Popup" holding one gallery of the items.
CommandControl* addGalleryCombo(CommandBars& bars, CommandBar* bar, int id, const QString& caption, int width,
                                const QString& text, GalleryItems* items, int galleryWidth, int galleryHeight);

// A colour pop-up (image only) whose "Color Popup" holds "Auto", the colour grid and "More Colors...".
CommandControl* addColorPopup(CommandBars& bars, CommandBar* bar, int id, const QString& tooltipTitle,
                              const QString& tipText = QString());

} // namespace vesk
