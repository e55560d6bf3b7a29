#pragma once

#include <QImage>
#include <QSize>

class QString;

namespace vesk {

// The pixel size of a PNG or BMP file from the first bytes of its header, without the
// image plug-ins; invalid for any other file, a short one or a size that is not positive.
QSize pngOrBmpHeaderSize(const QString& file);

// The image of a file; null when it cannot be read. A file named .png or .bmp is read by Qt's
// own reader of that format first: asking by content would load every image plug-in, and
// their libraries, for the first picture of the process. An uncompressed 24-bit BMP file, as
// the splash picture is, is read by a plain loop over its rows, to the same image; so is an
// icon file of one uncompressed 32-bit picture with its alpha, as the reminder's letter is.
QImage readImageFile(const QString& file);

} // namespace vesk
