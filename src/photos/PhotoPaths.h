#pragma once

#include <QString>

namespace vesk {

// The file of a photo row, Photo/<folder>/<file> under the program folder, found without
// regard to letter case; empty when it is not there or a name is not a single path component.
QString findPhotoFile(const QString& folderName, const QString& fileName);

// The path a photo row names, for the path label: the file found, else where it would be;
// empty when a name is not a single path component.
QString photoFilePath(const QString& folderName, const QString& fileName);

} // namespace vesk
