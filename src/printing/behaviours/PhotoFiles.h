#pragma once

#include <QString>

namespace vesk {

// A folder or file name from the database may only name one entry: not empty, no "/" or
// "\" inside it, not "." or "..". A stored folder may carry one leading "\" ("\Final_12").
bool isSinglePathComponent(const QString& name);

// The report's photo folder under the program folder's Photo folder, found without regard
// to letter case; empty when the name is unsafe or there is no such folder.
QString findPhotoFolder(const QString& folderName);

// A file of that folder found without regard to letter case; empty when none.
QString findFileInFolder(const QString& folderPath, const QString& fileName);

// Whether the folder holds any file.
bool folderHoldsFiles(const QString& folderPath);

} // namespace vesk
