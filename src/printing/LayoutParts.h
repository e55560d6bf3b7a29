#pragma once

#include <QString>
#include <memory>

namespace vesk::report {
class ReportDocument;
}

namespace vesk {

// Layout documents that share parts: a line
//   part <File> <KEY>=<value> ...      (a value with blanks in double quotes)
// stands for the text of the file of that name in the document's "parts" folder, with
// every $KEY in it replaced by its value. Parts may use parts. A missing file raises 53,
// a part that uses itself or an unreplaced $KEY raises 5, each naming the part.
QString composeLayoutText(const QString& path);
std::unique_ptr<report::ReportDocument> readComposedLayout(const QString& path);

} // namespace vesk
