#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

class VeskError;

// An add of photographs stopped by its disk: a photograph that could not be copied or recorded
// for a cause said in words (saidInWords: the disk is full, the folder or the database cannot be
// written) ends the add, and one message says why, what was added and that the rest left
// nothing behind.
namespace PhotoAddStop {

// The message of an add stopped by `error` in the report's `folder`, after `added`
// photographs, with `left` (the paths of the photograph that failed and those after it)
// not copied; a full disk under the photographs says how much more they need.
QString text(const VeskError& error, const QString& folder, int added, const QStringList& left);

} // namespace PhotoAddStop

} // namespace vesk
