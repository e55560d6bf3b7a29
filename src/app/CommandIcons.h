#pragma once

#include <QIcon>
#include <QString>

namespace vesk {

class CommandBars;

// Registers the main window's command images from the res folder of the program folder.
// A file that cannot be read ends the registration there (the error rises to the caller).
void Load_CommandIcons(CommandBars& bars);

// Replaces the built bars by res/Layout.xml when that file holds a layout; does nothing otherwise.
void Load_BarLayout(CommandBars& bars);

// Writes the bars' state to the program's own settings (Layout.xml in its configuration folder).
void Save_BarLayout(const CommandBars& bars);
QString savedBarLayoutPath();

// An icon file of the program folder at the size asked for; a null icon when it cannot be read.
QIcon LoadIcon(const QString& relativePath, int width, int height);

} // namespace vesk
