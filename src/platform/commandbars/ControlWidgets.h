#pragma once

class QWidget;

namespace vesk {

class CommandControl;

// The widget of a control in a ribbon group, the tab row or the quick-access bar: a large
// button (image over caption) when the id has an image of 32 pixels, a small one otherwise;
// split buttons and pop-ups drop down their bar; combo boxes drop down their gallery; the
// colour pop-up drops down its colour bar. The widget follows the control's state.
// How a control's button shows: by its images (large or small), small, or its image alone.
enum class ControlLook { ByImage, Small, ImageOnly };
QWidget* createControlWidget(CommandControl* control, ControlLook look, QWidget* parent);

// Whether the control shows as a large button.
bool isLargeControl(const CommandControl* control);

} // namespace vesk
