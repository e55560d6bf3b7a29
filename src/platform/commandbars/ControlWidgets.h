#pragma once

class QIcon;
class QWidget;

namespace vesk {

class CommandControl;

// The widget of a control in a ribbon group, the tab row or the quick-access bar: a large
// button (image over caption) when the id has an image of 32 pixels, a small one otherwise;
// split buttons and pop-ups drop down their bar; combo boxes drop down their gallery; the
// colour pop-up drops down its colour bar; a check box shows its tick beside its caption. The
// widget follows the control's state.
// How a control's button shows: by its images (large or small), small, or its image alone.
enum class ControlLook { ByImage, Small, ImageOnly };
// The image heights of small and large buttons; they grow with the ribbon's font.
struct ControlSizes
{
    int small = 16;
    int large = 32;
    static ControlSizes forFontHeight(int pixelHeight);
};
QWidget* createControlWidget(CommandControl* control, ControlLook look, QWidget* parent, ControlSizes sizes = {});

// A control's icon at the height, with its greyed image for the disabled state.
QIcon controlIcon(const CommandControl* control, int height);

// Whether the control shows as a large button.
bool isLargeControl(const CommandControl* control);

} // namespace vesk
