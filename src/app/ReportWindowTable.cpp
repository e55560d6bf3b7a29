#include "app/ReportWindowTable.h"

#include "common/ReportWindow.h"
#include "app/ReportWindows.h"

namespace vesk {

void registerReportWindows()
{
    // One line per kind, for example:
    // ReportWindows::registerKind("MOT", [](const QString&) -> ReportWindow* { return new MotorReport; });
}

} // namespace vesk
