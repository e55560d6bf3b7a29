#pragma once

#include <QSettings>
#include <memory>

namespace vesk {

// The program's own settings file (VESK.ini in its settings folder), where the ribbon's look
// options and the main window's placement are kept between runs.
std::unique_ptr<QSettings> openProgramSettings();

} // namespace vesk
