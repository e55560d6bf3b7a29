#pragma once

#include <QString>

namespace vesk {

// Makes the report's photo folder under the program folder's Photo folder (each made when
// missing; existing folders are found without regard to letter case, new ones are spelt
// in capitals, "Photo/FINAL_12") and returns its stored form with a leading backslash
// ("\Final_12" for "Final" and 12). A kind that is not a plain name, or a folder that
// cannot be made, raises an error.
QString MakePhotoFolder(const QString& kind, qint32 transactionno);

// The folder of that name under the Photo folder, found or made as MakePhotoFolder does
// (the Photo folder too); returns its full path. A name that is not a single plain path
// component ("FINAL_12"), or a folder that cannot be made, raises an error.
QString MakePhotoFolderNamed(const QString& name);

} // namespace vesk
