#pragma once

#include <QSize>

class QString;

namespace vesk {

// The pixel size of a PNG or BMP file from the first bytes of its header, without the
// image plug-ins; invalid for any other file, a short one or a size that is not positive.
QSize pngOrBmpHeaderSize(const QString& file);

} // namespace vesk
