#pragma once

#include "platform/reportengine/Picture.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace vesk {

// The largest photograph the program opens, shows or turns; a larger one is refused by its
// header, before any of it is decoded.
inline constexpr qint64 MaxPhotoPixels = report::Picture::MaxPixels;

// The message that refuses a photograph of this size, naming the file.
QString oversizeRefusal(const QString& path, QSize size);
// Refuses (7, oversizeRefusal) a photograph of this size over MaxPhotoPixels.
void refuseOversize(const QString& path, QSize size);

// Checks a photograph by its header alone, without decoding it: a missing file raises 53, a
// file whose header is no picture 481, a photograph over MaxPhotoPixels 7 with
// oversizeRefusal. Answers the photograph's size (invalid when the format does not tell it).
QSize checkPhoto(const QString& path);

// A thumbnail: the photograph decoded straight at that pixel size (the reader scales while
// it decodes), stretched without keeping its proportions, the right way round. Raises as
// checkPhoto does, and 481 when the picture cannot be decoded.
QImage readThumbnail(const QString& path, QSize size);

// A photograph for a viewer: decoded no larger than `atMost`, proportions kept, the right
// way round. Raises as readThumbnail does.
QImage readPhoto(const QString& path, QSize atMost = QSize(1920, 1440));

// A photograph decoded whole at its own size, as it is turned and written back. Raises as
// readThumbnail does.
QImage readWholePhoto(const QString& path);

} // namespace vesk
