#pragma once

#include <QString>

class QWidget;

namespace vesk::test {

// Shows the window, grabs it as a picture and, when VESK_GRAB_DIR names a folder, writes
// the picture there as <name>.png for a look.
void grabWindow(QWidget& window, const QString& name);

} // namespace vesk::test
