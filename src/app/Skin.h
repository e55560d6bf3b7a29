#pragma once

class QWidget;

namespace vesk {

// The look of the program's windows: the Fusion style with a calm blue palette.
void applySkin(QWidget& mainWindow);

} // namespace vesk
