#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace vesk::bench {

// Writes `count` JPEG files named IMG_001.jpg, ... into the folder, each like a camera's
// photograph of a vehicle: gradients, shapes, texture at several scales and sensor noise,
// so that they compress as real photographs do (1 to 3 MB at 4000 x 3000). Returns the paths.
QStringList writeCameraPhotos(const QString& folder, int count, QSize size = QSize(4000, 3000));

} // namespace vesk::bench
