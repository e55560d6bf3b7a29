#pragma once

#include "platform/reportengine/Picture.h"

#include <QSize>
#include <QString>

namespace vesk::report {

// The pictures read from files for the reports, kept while a file stays as it was (the same
// path, size and modification time) and shared by every formatting pass that prints it at
// the same box, up to a memory limit; the least recently used go first.
namespace PictureCache {

// The key of a file read for a box of that size in twips; empty when the file is gone.
QString keyOf(const QString& path, QSize boxTwips);

PicturePtr find(const QString& key);
// Keeps a picture that holds about `bytes` of memory.
void insert(const QString& key, const PicturePtr& picture, qint64 bytes);
void clear();

// The memory the kept pictures may hold, in bytes.
qint64 limit();
void setLimit(qint64 bytes);

} // namespace PictureCache

} // namespace vesk::report
