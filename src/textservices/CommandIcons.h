#pragma once

#include <QIcon>

namespace vesk {

// Simple drawn images for the formatting commands, used until the ribbon's image list
// hands the bars its own.
QIcon drawnCommandIcon(int id);

} // namespace vesk
