/*
 * Maps each kind code to the function that makes its window, in one table shared by the whole
 * program.
 */
#include "app/ReportWindows.h"

#include "common/ReportWindow.h"

#include <QHash>

namespace vesk::ReportWindows {

namespace {
QHash<QString, Maker>& makers()
{
    // Built at the first call, so a kind can be registered however early in the program's start.
    static QHash<QString, Maker> map;
    return map;
}
} // namespace

void registerKind(const QString& kind, Maker maker)
{
    // A second registration of a kind replaces the first.
    makers().insert(kind, std::move(maker));
}

void unregisterKind(const QString& kind)
{
    makers().remove(kind);
}

bool hasWindow(const QString& kind)
{
    return makers().contains(kind);
}

ReportWindow* make(const QString& kind)
{
    const auto it = makers().constFind(kind);
    return it == makers().constEnd() ? nullptr : (*it)(kind);
}

} // namespace vesk::ReportWindows
