#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vesk {

// A thumbnail: the photograph decoded straight at that pixel size (the reader scales while
// it decodes), stretched without keeping its proportions, the right way round. A null
// image when the file cannot be read as a picture.
QImage readThumbnail(const QString& path, QSize size);

// A photograph for a viewer: decoded no larger than `atMost`, proportions kept, the right
// way round. A missing file raises 53, one that is no picture 481.
QImage readPhoto(const QString& path, QSize atMost = QSize(1920, 1440));

} // namespace vesk
