#pragma once

class QMainWindow;
class QString;
class QWidget;

namespace vesk {

// The look of the program's windows: the Fusion style with a calm blue palette.
void applySkin(QWidget& mainWindow);

// Colours the frame around the ribbon to match the ribbon's style: the main window's status
// bar and its docked panes. Other windows keep the program's palette.
void applyFrameLook(QMainWindow& mainWindow, const QString& styleName);

} // namespace vesk
