#pragma once

#include <QSettings>
#include <memory>

namespace vesk {

// The program's own settings file (VESK.ini in its settings folder), where the ribbon's look
// options and the main window's placement are kept between runs.
std::unique_ptr<QSettings> openProgramSettings();
// Writes the settings out; error 75 naming `what` when the file cannot be written.
void syncProgramSettings(QSettings& settings, const QString& what);

} // namespace vesk
