#include "app/ReportWindowTable.h"

#include "app/ReportWindows.h"
#include "common/ReportWindow.h"
#include "letterpad/Letterpad.h"
#include "motor/MotorReport.h"

namespace vesk {

namespace {

// A kind that has a window already keeps it: a stand-in put in place before the main
// window was made stays.
void offer(const QString& kind, ReportWindows::Maker maker)
{
    if (!ReportWindows::hasWindow(kind))
        ReportWindows::registerKind(kind, std::move(maker));
}

} // namespace

void registerReportWindows()
{
    // One line per kind. A motor report takes its mode from CurPolicyCode when it loads.
    offer(QStringLiteral("MOT"), [](const QString&) -> ReportWindow* { return new MotorReport; });
    offer(QStringLiteral("SPO"), [](const QString&) -> ReportWindow* { return new MotorReport; });
    offer(QStringLiteral("LET"), [](const QString&) -> ReportWindow* { return new Letterpad; });
}

} // namespace vesk
