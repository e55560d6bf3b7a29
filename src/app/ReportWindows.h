#pragma once

#include <QString>
#include <functional>

namespace vesk {

class ReportWindow;

// The report windows by kind code. Each report window registers itself once for each
// code it serves (ReportWindowTable.cpp): the maker gets the kind code and returns a new
// window. A kind without a window can be neither started nor opened.
namespace ReportWindows {

using Maker = std::function<ReportWindow*(const QString& kind)>;

void registerKind(const QString& kind, Maker maker);
void unregisterKind(const QString& kind);
bool hasWindow(const QString& kind);
// A new window of the kind; null when the kind has none.
ReportWindow* make(const QString& kind);

} // namespace ReportWindows

} // namespace vesk
