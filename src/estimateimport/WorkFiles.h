#pragma once

#include <QString>

namespace vesk {

// The work files of the estimate import under the program folder: the part and labour
// text files in txtfiles and the part and labour sheet files in xlsfiles, named after the
// source opened last.
namespace WorkFiles {

// The name a source gives the work files before any is opened.
inline const QString NoSource = QStringLiteral("Text1");

// The base name of a user's file, fit for a work file's name: without its folder, with
// separators, control characters and characters that are unsafe in file names replaced
// by "_"; "Text1" when nothing is left of it.
QString sanitisedName(const QString& fileName);

enum class Kind { Part, Labour };

// "txtfiles/part_ <name>" and "txtfiles/labour_<name>".
QString textPath(Kind kind, const QString& sourceName);
// "xlsfiles/part_<name>.xls" and "xlsfiles/labour_<name>.xls".
QString sheetPath(Kind kind, const QString& sourceName);

// Creates the folder of a work file when it is missing; refused with a VeskError.
void makeFolderOf(const QString& path);

} // namespace WorkFiles
} // namespace vesk
